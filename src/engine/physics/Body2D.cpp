#include "engine/physics/Body2D.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <array>

namespace zib {
namespace {

constexpr float unitsPerMetre = 100;
// Box2D cannot make a shape much thinner than this many units; such a collider touches nothing.
constexpr float thinnest = b2_linearSlop * unitsPerMetre;
// A smaller change of scale is rounding, and not worth a new shape.
constexpr float scaleTolerance = 1e-4f;

b2Vec2 InMetres(Vec2 units) { return {units.x / unitsPerMetre, units.y / unitsPerMetre}; }

bool IsNear(Vec2 axis, Vec2 other) { return Length(axis - other) <= scaleTolerance * Length(axis); }

class NeighbourList : public b2QueryCallback {
 public:
  bool ReportFixture(b2Fixture* fixture) override {
    ids.push_back(fixture->GetBody()->GetUserData().pointer);
    return true;
  }

  std::vector<Body2D::Id> ids;
};

}  // namespace

Body2D::Body2D(b2World& world, Collider2D& collider, Id id) : collider(collider) {
  b2BodyDef def;
  def.type = b2_kinematicBody;
  def.userData.pointer = id;
  body = world.CreateBody(&def);
}

Body2D::~Body2D() { body->GetWorld()->DestroyBody(body); }

void Body2D::Follow() {
  const Affine toWorld = collider.GetObject().ToWorld();
  const float angle = std::atan2(toWorld.xAxis.y, toWorld.xAxis.x);
  position = toWorld.origin;
  body->SetTransform(InMetres(position), angle);

  const Affine unturn = Affine::From(Vec2{0}, -angle / Radians(1), Vec2{1});
  const Affine stretch{unturn.Along(toWorld.xAxis), unturn.Along(toWorld.yAxis)};
  if (!IsNear(stretch.xAxis, shapedFor.xAxis) || !IsNear(stretch.yAxis, shapedFor.yAxis)) Reshape(stretch);
}

void Body2D::Reshape(const Affine& stretch) {
  shapedFor = stretch;
  if (b2Fixture* old = body->GetFixtureList()) body->DestroyFixture(old);

  const Collider2DDef& def = collider.def;
  const float longerSide = std::max(Length(stretch.xAxis) * def.size.x, Length(stretch.yAxis) * def.size.y);
  const float area = std::abs(stretch.Determinant()) * def.size.x * def.size.y;
  if (!(area > thinnest * longerSide)) return;

  b2CircleShape disc;
  b2PolygonShape box;
  b2FixtureDef fixture;
  fixture.isSensor = true;
  if (def.isRound) {
    disc.m_p = InMetres(stretch * def.center);
    disc.m_radius = longerSide / 2 / unitsPerMetre;
    fixture.shape = &disc;
  } else {
    const auto corner = [&](float x, float y) {
      return InMetres(stretch * (def.center + def.size * Vec2{x, y} / 2.f));
    };
    const std::array corners{corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
    // This takes their hull, so a mirrored order does no harm.
    box.Set(corners.data(), corners.size());
    fixture.shape = &box;
  }
  body->CreateFixture(&fixture);
}

std::vector<Body2D::Id> Body2D::Neighbours() const {
  const b2Fixture* fixture = body->GetFixtureList();
  if (!fixture) return {};
  b2AABB reach;
  fixture->GetShape()->ComputeAABB(&reach, body->GetTransform(), 0);
  const b2Vec2 sweep = InMetres(Sweep());
  reach.Combine({reach.lowerBound - sweep, reach.upperBound - sweep});

  NeighbourList list;
  body->GetWorld()->QueryAABB(&list, reach);
  std::erase(list.ids, body->GetUserData().pointer);
  return list.ids;
}

bool Body2D::Overlaps(const Body2D& other) const {
  return b2TestOverlap(body->GetFixtureList()->GetShape(), 0, other.body->GetFixtureList()->GetShape(), 0,
                       body->GetTransform(), other.body->GetTransform());
}

bool Body2D::SweptOver(const Body2D& other) const {
  if (Sweep() == Vec2{0}) return false;
  b2ShapeCastInput cast{.transformA = other.body->GetTransform(),
                        .transformB = body->GetTransform(),
                        .translationB = InMetres(Sweep())};
  cast.transformB.p -= cast.translationB;
  cast.proxyA.Set(other.body->GetFixtureList()->GetShape(), 0);
  cast.proxyB.Set(body->GetFixtureList()->GetShape(), 0);
  b2ShapeCastOutput hit;
  return b2ShapeCast(&hit, &cast);
}

bool Body2D::Contains(Vec2 world) {
  Follow();
  const b2Fixture* fixture = body->GetFixtureList();
  return fixture && fixture->TestPoint(InMetres(world));
}

}  // namespace zib
