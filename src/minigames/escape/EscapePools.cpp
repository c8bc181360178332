/*
 * Keeps one list of objects for each kind of piece and takes from it whichever object is hidden,
 * so the active state alone records what is in use. Fill stores the factory and must run before
 * Place can grow a pool. Hiding a placed object is all that it takes to give it back.
 */
#include "minigames/escape/EscapePools.h"

namespace zib {
namespace {

// In the order of Piece.
constexpr std::array tags{"Ground",   "LastGround", "Stair",   "SpeedDownTrap", "ThornTrap",
                          "FireTrap", "SawTrap",    "IceTrap", "TorusTrap",     "Bullet",
                          "Obstacle", "Rock",       "Coin"};

}  // namespace

std::string TagOf(Piece piece) { return tags.at(static_cast<std::size_t>(piece)); }

void EscapePools::Fill(int initialGround, Template newTemplate) {
  make = std::move(newTemplate);
  for (std::size_t kind = 0; kind < tags.size(); ++kind) {
    const auto piece = static_cast<Piece>(kind);
    const int size = piece == Piece::Ground || piece == Piece::Coin ? 2 * initialGround : initialGround;
    for (int i = 0; i < size; ++i) Grow(piece);
  }
}

Transform3D& EscapePools::Grow(Piece piece) {
  auto& pool = pools[piece];
  // The size is read before the object is added, so the first of a pool gets index 0.
  return *pool.emplace_back(make(piece, static_cast<int>(pool.size())));
}

Transform3D* EscapePools::GetObject(Piece piece) {
  for (const Handle<Transform3D>& pooled : pools[piece]) {
    if (!pooled->GetObject().IsActive()) return pooled.Get();
  }
  return IsPathStep(piece) ? &Grow(piece) : nullptr;
}

Transform3D* EscapePools::Place(const PiecePlace& placement) {
  Transform3D* taken = GetObject(placement.piece);
  if (!taken) return nullptr;
  taken->position = placement.at;
  taken->rotation = {0, placement.yaw, 0};
  // Shown last, so that behaviour which starts on being shown finds the new position and yaw.
  taken->GetObject().Show();
  return taken;
}

std::vector<EscapePools::Entry> EscapePools::InUse() const {
  std::vector<Entry> entries;
  for (const auto& [piece, pool] : pools) {
    for (const Handle<Transform3D>& pooled : pool) {
      if (pooled->GetObject().IsActive()) entries.push_back({piece, pooled});
    }
  }
  // Returned as a copy, so the caller can hide pieces or grow a pool while it walks the list.
  return entries;
}

}  // namespace zib
