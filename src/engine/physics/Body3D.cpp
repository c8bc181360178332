/*
 * Couples one Bullet body to a collider's object. Follow takes in the game's changes, BeginStep
 * adds the rigid body's motion, and after the world has stepped, EndStep reads the outcome and
 * ShowAt puts the object between the last two poses. A mass of zero marks a body that the
 * simulation does not move: a plain collider or a kinematic rigid body. The poses are the object's
 * own, while Bullet holds the shape's centre, so the turned and scaled offset is added on the way
 * in and taken off on the way out.
 */
#include "engine/physics/Body3D.h"

#include "engine/physics/CharacterController.h"

namespace zib {
namespace {

// Turning an object changes its measured scale by less than this.
constexpr float scaleNoise = 1e-3f;

template <typename Shapes>
btConvexShape& MakeShape(Shapes& shapes, Shape3D shape, Vec3 size) {
  const float width = std::max(size.x, size.z);
  if (shape == Shape3D::Box) return shapes.template emplace<btBoxShape>(ToBullet(size / 2.f));
  // Bullet measures a capsule's height between the centres of its round ends: a size of 1 by 3 by
  // 1 gives a radius of 0.5 and a height of 2.
  if (shape == Shape3D::Capsule && size.y > width)
    return shapes.template emplace<btCapsuleShape>(width / 2, size.y - width);
  return shapes.template emplace<btSphereShape>(std::max(width, size.y) / 2);
}

}  // namespace

Body3D::Body3D(btDiscreteDynamicsWorld& world, Collider3D& collider, std::uint64_t id)
    : collider(collider),
      id(id),
      world(world),
      transform(TransformOf(collider)),
      rigid(dynamic_cast<RigidBody3D*>(&collider)),
      isObstacle(!collider.isTrigger && !dynamic_cast<CharacterController*>(&collider)) {
  body.setUserPointer(this);
  body.setFriction(collider.def.friction);
  body.setRestitution(collider.def.bounce);
  // With `shown` still empty, this builds the shape and adds the body to the world, which the
  // destructor's removal relies on.
  Follow();
}

void Body3D::Follow() {
  const Mat4 now = transform.ToWorld();
  // The mass is compared as well, so that a switch to or from kinematic takes effect on an object
  // that stands still.
  if (now == shown && mass == Mass()) return;
  for (int i = 0; i < 3; ++i) {
    // Axes are compared one by one: if the game sets x alone, y and z keep their simulated values
    // and their interpolation.
    if (!shown || now[3][i] != (*shown)[3][i]) previous.position[i] = current.position[i] = now[3][i];
  }
  if (!shown || glm::mat3(now) != glm::mat3(*shown)) previous.turn = current.turn = TurnOf(now);
  shown = now;
  if (!shape || mass != Mass() || glm::distance(scale, ScaleOf(now)) > scaleNoise) Rebuild(ScaleOf(now));
  Place();
  world.updateSingleAabb(&body);
}

void Body3D::Rebuild(Vec3 newScale) {
  // Bullet takes the collision groups when a body is added, so a change of mass needs a removal
  // and a new entry.
  if (shape) world.removeRigidBody(&body);
  scale = newScale;
  mass = Mass();
  shape = &MakeShape(shapes, collider.def.shape, collider.def.size * scale);
  btVector3 inertia(0, 0, 0);
  if (mass > 0) shape->calculateLocalInertia(mass, inertia);
  body.setCollisionShape(shape);
  body.setMassProps(mass, inertia);
  // A body that has become kinematic must not drift on. For a moving one, BeginStep sets the
  // speeds again.
  body.setLinearVelocity({0, 0, 0});
  body.setAngularVelocity({0, 0, 0});
  Place();

  // Bullet pairs solid bodies only, and only where one of them can give way.
  using Filter = btBroadphaseProxy;
  const int meets = collider.isTrigger ? 0 : mass > 0 ? Filter::AllFilter : Filter::DefaultFilter;
  world.addRigidBody(&body, mass > 0 ? Filter::DefaultFilter : Filter::StaticFilter, meets);
  // A sleeper would not notice that what it lay on was put elsewhere.
  if (mass > 0) body.forceActivationState(DISABLE_DEACTIVATION);
}

void Body3D::Place() {
  const Quat& turn = current.turn;
  const Vec3 center = current.position + turn * (collider.def.center * scale);
  body.setCenterOfMassTransform(btTransform({turn.x, turn.y, turn.z, turn.w}, ToBullet(center)));
}

void Body3D::BeginStep() {
  Follow();
  if (mass == 0) return;
  Vec3 spin = rigid->angularVelocity * rigid->freeToTurn;
  // The limit is in degrees, like the velocity, and keeps the axis: (300, 400, 0) is 500 long, and
  // a limit of 250 makes it (150, 200, 0).
  if (glm::length(spin) > rigid->maxAngularVelocity) spin = Normalized(spin) * rigid->maxAngularVelocity;
  body.setLinearFactor(ToBullet(rigid->freeToMove));
  body.setAngularFactor(ToBullet(rigid->freeToTurn));
  body.setLinearVelocity(ToBullet(rigid->velocity * rigid->freeToMove));
  body.setAngularVelocity(ToBullet(glm::radians(spin)));
  body.setDamping(rigid->drag, rigid->angularDrag);
  body.applyTorque(ToBullet(rigid->torque));
}

void Body3D::EndStep() {
  if (!rigid) return;
  // A torque lasts for one step, and is cleared for a kinematic body too, so none is saved up.
  rigid->torque = Vec3{0};
  rigid->velocity = FromBullet(body.getLinearVelocity());
  rigid->angularVelocity = glm::degrees(FromBullet(body.getAngularVelocity()));
  if (mass == 0) return;
  previous = current;
  const btQuaternion turn = body.getOrientation();
  if (rigid->freeToTurn != Vec3{0}) current.turn = {turn.w(), turn.x(), turn.y(), turn.z()};
  const Vec3 position =
      FromBullet(body.getCenterOfMassPosition()) - current.turn * (collider.def.center * scale);
  // A freedom of (1, 0, 1) takes x and z from Bullet and leaves y as it was.
  current.position = glm::mix(current.position, position, rigid->freeToMove);
  world.updateSingleAabb(&body);
  ShowAt(1);
}

void Body3D::ShowAt(float share) {
  if (mass == 0) return;
  Follow();
  transform.SetWorldPosition(Mix(previous.position, current.position, share));
  if (previous.turn != current.turn) transform.SetWorldTurn(glm::slerp(previous.turn, current.turn, share));
  // Read back from the transform, since its rounding could otherwise look like a change by the
  // game.
  shown = transform.ToWorld();
}

}  // namespace zib
