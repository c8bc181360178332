#include "engine/physics/Physics2D.h"

#include <box2d/b2_world.h>

#include "engine/scene/Scene.h"

namespace zib {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

}  // namespace

Physics2D::Physics2D() : world(std::make_unique<b2World>(b2Vec2(0, 0))) {}
Physics2D::~Physics2D() = default;

Physics2D::Id Physics2D::Add(Collider2D& collider) {
  if (bodies.empty()) GetScene().fixedUpdated.Connect(stepping, [this] { Step(); });
  ++lastId;
  bodies.try_emplace(lastId, *world, collider, lastId);
  return lastId;
}

void Physics2D::Remove(Id id) {
  bodies.erase(id);
  if (bodies.empty()) stepping.Revoke();
}

void Physics2D::Step() {
  for (auto& [id, body] : bodies) body.Follow();
  world->Step(Scene::fixedStep, velocityIterations, positionIterations);
  const auto meetings = FindMeetings();
  for (auto& [id, body] : bodies) body.Settle();

  for (auto next = contacts.begin(); next != contacts.end();) {
    const Pair pair = (next++)->first;
    if (!meetings.contains(pair)) Finish(pair);
  }
  for (const auto& [pair, meeting] : meetings) {
    // An earlier handler may have taken one of them away.
    if (!bodies.contains(pair.first) || !bodies.contains(pair.second)) continue;
    contacts.contains(pair) ? Tell(pair, &Collider2D::stayed) : Begin(pair);
    if (meeting == Meeting::Passing) Finish(pair);
  }
}

// Box2D makes a contact only where a dynamic body takes part, so the triggers ask its broad phase themselves.
std::map<Physics2D::Pair, Physics2D::Meeting> Physics2D::FindMeetings() const {
  std::map<Pair, Meeting> meetings;
  for (const auto& [id, body] : bodies) {
    for (const Id otherId : body.Neighbours()) {
      const Pair pair = std::minmax(id, otherId);
      if (meetings.contains(pair)) continue;
      const Body2D& other = bodies.at(otherId);
      if (body.Overlaps(other)) {
        meetings[pair] = Meeting::Overlap;
      } else if (!contacts.contains(pair) && body.SweptOver(other)) {
        meetings[pair] = Meeting::Passing;
      }
    }
  }
  return meetings;
}

void Physics2D::Begin(const Pair& pair) {
  const auto describe = [this](Id id) {
    Collider2D& collider = BodyOf(id).collider;
    return Contact2D{collider.GetObject().name, collider};
  };
  contacts[pair] = {describe(pair.first), describe(pair.second)};
  Tell(pair, &Collider2D::entered);
}

void Physics2D::Finish(const Pair& pair) {
  Tell(pair, &Collider2D::exited);
  contacts.erase(pair);
}

void Physics2D::Tell(const Pair& pair, Signal<const Contact2D&> Collider2D::*signal) {
  const Contact& contact = contacts.at(pair);
  if (bodies.contains(pair.first)) (BodyOf(pair.first).collider.*signal).Raise(contact.second);
  if (bodies.contains(pair.second)) (BodyOf(pair.second).collider.*signal).Raise(contact.first);
}

}  // namespace zib
