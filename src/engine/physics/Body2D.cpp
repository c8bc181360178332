/*
 * Keeps one Box2D body in step with a collider's object, in both directions. Follow carries the
 * game's changes into the body, BeginStep adds the rigid body's motion, and after the world has
 * stepped, EndStep and ShowAt bring a dynamic body's pose back to its object. Both directions
 * record the resulting transform in `placed`, so that Follow can tell a later change by comparing.
 * The body has one fixture at most, and none while the collider is too thin.
 */
#include "engine/physics/Body2D.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <array>

#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"

namespace zib {
namespace {

// A smaller change of scale is rounding, and not worth a new shape.
constexpr float scaleTolerance = 1e-4f;

bool IsNear(Vec2 axis, Vec2 other) { return Length(axis - other) <= scaleTolerance * Length(axis); }

bool IsSame(const Affine& a, const Affine& b) {
  return a.origin == b.origin && a.xAxis == b.xAxis && a.yAxis == b.yAxis;
}

class NeighbourList : public b2QueryCallback {
 public:
  bool ReportFixture(b2Fixture* fixture) override {
    ids.push_back(fixture->GetBody()->GetUserData().pointer);
    // True asks Box2D to go on with the next fixture; false would end the query.
    return true;
  }

  std::vector<Body2D::Id> ids;
};

}  // namespace

// The body starts without a shape. The first Follow finds `placed` empty and makes one.
Body2D::Body2D(Physics2D& physics, Collider2D& collider, Id id)
    : collider(collider), physics(physics), rigid(dynamic_cast<RigidBody2D*>(&collider)) {
  b2BodyDef def;
  def.type = b2_kinematicBody;
  def.userData.pointer = id;
  body = physics.world->CreateBody(&def);
}

Body2D::~Body2D() { body->GetWorld()->DestroyBody(body); }

b2Vec2 Body2D::InMetres(Vec2 units) const {
  return {units.x / physics.unitsPerMetre, units.y / physics.unitsPerMetre};
}
Vec2 Body2D::InUnits(const b2Vec2& metres) const { return Vec2{metres.x, metres.y} * physics.unitsPerMetre; }
Body2D::Pose Body2D::SimulatedPose() const { return {InUnits(body->GetPosition()), body->GetAngle()}; }
bool Body2D::IsDynamic() const { return rigid && !rigid->isKinematic; }

// The way since the last EndStep, or none before the first. During the search for meetings
// `settledAt` still holds the place before the step, which is what makes this the step's own way.
Vec2 Body2D::Sweep() const {
  return collider.def.isSwept && settledAt ? SimulatedPose().position - *settledAt : Vec2{0};
}

void Body2D::Follow() {
  const Affine toSpace = physics.ToSpace(collider.GetObject());
  if (placed && IsSame(toSpace, *placed)) return;
  const float angle = std::atan2(toSpace.xAxis.y, toSpace.xAxis.x);
  // A moving body is ahead of where it is shown. Turning it each frame must not hold it back.
  const bool staysAhead = placed && IsDynamic() && toSpace.origin == placed->origin;
  // After a move by the game both ends of the interpolation are the new place, so the object jumps
  // there instead of gliding.
  if (!staysAhead) beforeStep.position = toSpace.origin;
  beforeStep.angle = shownAngle = angle;
  body->SetTransform(staysAhead ? body->GetPosition() : InMetres(toSpace.origin), angle);
  placed = toSpace;

  // Without the turn, scale, skew and mirroring are left. An object scaled by 2 and 3 gives the
  // axes (2, 0) and (0, 3) whether or not it is turned by 90 degrees, so turning alone keeps the
  // shape.
  const Affine unturn = Affine::From(Vec2{0}, -angle / Radians(1), Vec2{1});
  const Affine stretch{unturn.Along(toSpace.xAxis), unturn.Along(toSpace.yAxis)};
  if (!IsNear(stretch.xAxis, shapedFor.xAxis) || !IsNear(stretch.yAxis, shapedFor.yAxis)) Reshape(stretch);
}

void Body2D::BeginStep() {
  // One that was stopped may still be ahead of its object.
  if (rigid && rigid->isKinematic) placed.reset();
  Follow();
  // Taken after Follow, so that the way shown starts from where the game has put the object.
  beforeStep = SimulatedPose();
  if (b2Fixture* fixture = body->GetFixtureList()) fixture->SetSensor(collider.isTrigger);
  if (rigid) TakeMotion();
}

void Body2D::TakeMotion() {
  if (rigid->isKinematic) rigid->Stop();
  if (rigid->isRotationFrozen) rigid->angularVelocity = 0;
  body->SetType(IsDynamic() ? b2_dynamicBody : b2_kinematicBody);
  body->SetFixedRotation(rigid->isRotationFrozen);
  // Box2D works the mass out from density and area. If the shape weighs 2 at density one and 6 is
  // wanted, the density becomes 3; it has no effect on the mass until ResetMassData.
  if (b2Fixture* fixture = body->GetFixtureList(); fixture && IsDynamic() && body->GetMass() != rigid->mass) {
    b2MassData ofDensityOne;
    fixture->GetShape()->ComputeMass(&ofDensityOne, 1);
    fixture->SetDensity(rigid->mass / ofDensityOne.mass);
    body->ResetMassData();
  }
  body->SetGravityScale(rigid->gravityScale);
  body->SetAngularDamping(rigid->angularDrag);
  body->SetLinearVelocity(InMetres(rigid->velocity));
  body->SetAngularVelocity(Radians(rigid->angularVelocity));
}

void Body2D::EndStep() {
  // Kept for bodies that are not dynamic too, since a swept collider carried by the game measures
  // its next way from here.
  settledAt = SimulatedPose().position;
  if (!IsDynamic()) return;
  rigid->velocity = InUnits(body->GetLinearVelocity());
  rigid->angularVelocity = body->GetAngularVelocity() / Radians(1);
  ShowAt(1);
}

void Body2D::ShowAt(float share) {
  if (!IsDynamic() || !placed) return;
  // Changes made by the game since the last call are taken in first; the writes below would
  // otherwise cover them.
  Follow();
  const Pose simulated = SimulatedPose();
  const Pose pose{Mix(beforeStep.position, simulated.position, share),
                  Mix(beforeStep.angle, simulated.angle, share)};
  Object& object = collider.GetObject();
  const Affine parentToSpace = physics.ToSpace(*object.Parent());
  object.position += parentToSpace.Inverse() * pose.position - object.ToParent().origin;
  // Adding the change alone keeps a rotation of more than one turn from being folded back. Going
  // from 0.1 to 0.3 radians adds about 11.5 degrees, or takes them away under a mirrored parent.
  object.rotation += (pose.angle - shownAngle) / Radians(parentToSpace.Determinant() < 0 ? -1 : 1);
  shownAngle = pose.angle;
  // Read back after the writes, so that the next Follow does not take them for the game's doing.
  placed = parentToSpace * object.ToParent();
}

void Body2D::Reshape(const Affine& stretch) {
  // Noted even if no shape comes of it, so a collider that is too thin is not tried again until
  // its stretch changes.
  shapedFor = stretch;
  if (b2Fixture* old = body->GetFixtureList()) body->DestroyFixture(old);

  const Collider2DDef& def = collider.def;
  const float longerSide = LongerSide(stretch, def.size);
  // Area over the longer side gives the thickness. At 100 units per metre, Box2D's slop of 0.005
  // metres makes the limit half a unit: 200 by 1 has an area of 200 against 100 and passes.
  const float area = std::abs(stretch.Determinant()) * def.size.x * def.size.y;
  // Box2D cannot make a thinner shape; such a collider touches nothing.
  if (!(area > b2_linearSlop * physics.unitsPerMetre * longerSide)) return;

  // CreateFixture clones the shape, so these can be locals, but they must outlive the branches
  // below because `fixture.shape` points at one of them.
  b2CircleShape disc;
  b2PolygonShape box;
  b2FixtureDef fixture;
  fixture.friction = def.friction;
  fixture.restitution = def.bounce;
  if (def.isRound) {
    disc.m_p = InMetres(stretch * def.center);
    disc.m_radius = longerSide / 2 / physics.unitsPerMetre;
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
  // For a swept body that went from x = 0 to x = 5, this joins the box at 5 with the same box at
  // 0.
  reach.Combine({reach.lowerBound - sweep, reach.upperBound - sweep});

  NeighbourList list;
  body->GetWorld()->QueryAABB(&list, reach);
  // The body's own fixture lies within the reach, so the query finds it too. The rest are
  // candidates, as the broad phase compares enlarged boxes.
  std::erase(list.ids, body->GetUserData().pointer);
  return list.ids;
}

// Both bodies need a fixture. Neighbours sees to that: it returns nothing for a body without one,
// and finds the others by theirs.
bool Body2D::Overlaps(const Body2D& other) const {
  return b2TestOverlap(body->GetFixtureList()->GetShape(), 0, other.body->GetFixtureList()->GetShape(), 0,
                       body->GetTransform(), other.body->GetTransform());
}

bool Body2D::SweptOver(const Body2D& other) const {
  if (Sweep() == Vec2{0}) return false;
  b2ShapeCastInput cast{.transformA = other.body->GetTransform(),
                        .transformB = body->GetTransform(),
                        .translationB = InMetres(Sweep())};
  // The cast starts from where this body was before the step. The other is held at its present
  // place, so its own movement does not count.
  cast.transformB.p -= cast.translationB;
  cast.proxyA.Set(other.body->GetFixtureList()->GetShape(), 0);
  cast.proxyB.Set(body->GetFixtureList()->GetShape(), 0);
  b2ShapeCastOutput hit;
  return b2ShapeCast(&hit, &cast);
}

bool Body2D::Contains(Vec2 point) const {
  const b2Fixture* fixture = body->GetFixtureList();
  return fixture && fixture->TestPoint(InMetres(point));
}

std::optional<float> Body2D::DistanceAlong(Vec2 from, Vec2 to) const {
  // Box2D's ray cast reports no hit from inside a shape, so a start within it is settled here.
  if (Contains(from)) return 0.f;
  const b2Fixture* fixture = body->GetFixtureList();
  b2RayCastOutput hit;
  if (!fixture || !fixture->RayCast(&hit, {InMetres(from), InMetres(to), 1}, 0)) return std::nullopt;
  return hit.fraction * Length(to - from);
}

}  // namespace zib
