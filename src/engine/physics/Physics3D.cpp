/*
 * Keeps a Body3D for each collider that was added, under an id that only counts up, and runs
 * Bullet over them. A step lets the bodies prepare, simulates one fixed length, lets them take the
 * result and then sets the new contacts against the last ones to find whom to tell. Casts and
 * overlap tests go past the simulation: the broadphase picks candidates by their boxes, and each
 * is then tested on its own.
 */
#include "engine/physics/Physics3D.h"

#include "engine/physics/Body3D.h"

namespace zib {
namespace {

// Solid bodies this close still touch, so that one at rest does not enter over and over.
constexpr float touchingGap = 0.02f;

struct Neighbours : btBroadphaseAabbCallback {
  bool process(const btBroadphaseProxy* proxy) override {
    Body3D& body = Body3D::Of(*static_cast<btCollisionObject*>(proxy->m_clientObject));
    found.emplace(body.id, &body);
    return true;
  }

  std::map<std::uint64_t, Body3D*> found;
};

struct DeepestPoint : btCollisionWorld::ContactResultCallback {
  explicit DeepestPoint(Body3D& other) : other(other) {}

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Bullet's normal points from the second object to the first. If the other body came first,
    // the sign turns it so that it points out of that body.
    const float side = first->getCollisionObject() == &other.body ? -1 : 1;
    if (point.getDistance() < (hit ? hit->distance : 0)) {
      hit = {other.collider, point.getDistance(), FromBullet(point.getPositionWorldOnB()),
             FromBullet(point.m_normalWorldOnB) * side};
    }
    return 0;
  }

  Body3D& other;
  std::optional<Hit3D> hit;
};

}  // namespace

struct Physics3D::World {
  // Bullet's own pools are for thousands of contacts, and take many megabytes.
  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 128;
    return pools;
  }

  // Those whose upright boxes a shape may meet between two places, in the order of their ids.
  auto Around(const btCollisionShape& shape, const btTransform& from, Vec3 motion = Vec3{0}) {
    btVector3 low, high;
    shape.getAabb(from, low, high);
    Neighbours neighbours;
    // Stretches the box towards the motion alone: for (3, -2, 0) the low corner moves by (0, -2,
    // 0) and the high one by (3, 0, 0).
    broadphase.aabbTest(low + ToBullet(glm::min(motion, 0.f)), high + ToBullet(glm::max(motion, 0.f)),
                        neighbours);
    return neighbours.found;
  }

  std::optional<Hit3D> Overlap(btCollisionObject& object, Body3D& other) {
    DeepestPoint deepest(other);
    dynamics.contactPairTest(&object, &other.body, deepest);
    return deepest.hit;
  }

  // The world points to the other four, so it comes last here and is destroyed first.
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
};

Physics3D::Physics3D() : world(std::make_unique<World>()) { world->dynamics.setForceUpdateAllAabbs(false); }

// World and Body3D must be complete here for their pointers to delete them. The bodies are
// declared after the world and so go before it.
Physics3D::~Physics3D() = default;

void Physics3D::OnCreate() {
  GetScene().fixedUpdated.Connect(*this, [this] { Step(); });
}

Physics3D::Id Physics3D::Add(Collider3D& collider) {
  ++lastId;
  bodies.emplace(lastId, std::make_unique<Body3D>(world->dynamics, collider, lastId));
  return lastId;
}

void Physics3D::Remove(Id id) { bodies.erase(id); }

void Physics3D::FollowObjects() {
  for (auto& [id, body] : bodies) body->Follow();
}

std::vector<Hit3D> Physics3D::RayCastAll(Vec3 origin, Vec3 direction, float length) {
  FollowObjects();
  const Vec3 way = Normalized(direction) * length;
  const btTransform from(btQuaternion::getIdentity(), ToBullet(origin));
  const btTransform to(btQuaternion::getIdentity(), ToBullet(origin + way));
  // Stands for the origin as a point, so that Overlap can tell which colliders hold it.
  btSphereShape dot(1e-3f);
  btCollisionObject start;
  start.setCollisionShape(&dot);
  start.setWorldTransform(from);

  std::vector<Hit3D> hits;
  for (auto [id, other] : world->Around(dot, from, way)) {
    if (!other->collider.def.isSeenByCasts) continue;
    btCollisionWorld::ClosestRayResultCallback ray(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &other->body, &other->Shape(), other->body.getWorldTransform(),
                                    ray);
    if (!ray.hasHit() || world->Overlap(start, *other)) continue;
    hits.push_back({other->collider, ray.m_closestHitFraction * length, FromBullet(ray.m_hitPointWorld),
                    FromBullet(ray.m_hitNormalWorld)});
  }
  // Colliders at the same distance stay in the order of their ids.
  std::ranges::stable_sort(hits, {}, &Hit3D::distance);
  return hits;
}

std::optional<Hit3D> Physics3D::RayCast(Vec3 origin, Vec3 direction, float length) {
  const auto hits = RayCastAll(origin, direction, length);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::optional<Hit3D> Physics3D::DeepestOverlap(Id id) {
  FollowObjects();
  Body3D& self = *bodies.at(id);
  std::optional<Hit3D> deepest;
  for (auto [otherId, other] : world->Around(self.Shape(), self.body.getWorldTransform())) {
    // The body finds itself too; the second test drops it along with the other colliders of its
    // object.
    if (!other->IsObstacle() || &other->collider.GetObject() == &self.collider.GetObject()) continue;
    const auto hit = world->Overlap(self.body, *other);
    if (hit && (!deepest || hit->distance < deepest->distance)) deepest = hit;
  }
  return deepest;
}

// `direction` must have length 1 for the distance to be true. Only this body is brought to its
// object first; the others are taken where they last were.
std::optional<Hit3D> Physics3D::Sweep(Id id, Vec3 direction, float length) {
  Body3D& self = *bodies.at(id);
  self.Follow();
  const btTransform from = self.body.getWorldTransform();
  const btTransform to(from.getBasis(), from.getOrigin() + ToBullet(direction * length));
  std::optional<Hit3D> nearest;
  for (auto [otherId, other] : world->Around(self.Shape(), from, direction * length)) {
    if (!other->IsObstacle() || &other->collider.GetObject() == &self.collider.GetObject()) continue;
    btCollisionWorld::ClosestConvexResultCallback cast(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&self.Shape(), from, to, &other->body, &other->Shape(),
                                        other->body.getWorldTransform(), cast, 0);
    const float distance = cast.m_closestHitFraction * length;
    if (!cast.hasHit() || (nearest && nearest->distance <= distance)) continue;
    nearest = {other->collider, distance, FromBullet(cast.m_hitPointWorld),
               FromBullet(cast.m_hitNormalWorld)};
  }
  return nearest;
}

// Frames and steps do not keep pace, so a body is shown on its way between the last two steps.
void Physics3D::OnUpdate() {
  // Step takes off a whole step, which may leave this below 0 until the frame's time is added. If
  // a step were 0.02 and a frame 0.03, then 0 - 0.02 + 0.03 = 0.01 would show the bodies halfway.
  sinceStep = std::clamp(sinceStep + DeltaTime(), 0.f, Scene::fixedStep);
  for (auto& [id, body] : bodies) body->ShowAt(sinceStep / Scene::fixedStep);
}

void Physics3D::Step() {
  sinceStep -= Scene::fixedStep;
  for (auto& [id, body] : bodies) body->BeginStep();
  world->dynamics.setGravity(ToBullet(gravity));
  // With 0 substeps Bullet simulates exactly this time in one go, instead of cutting it into steps
  // of its own.
  world->dynamics.stepSimulation(Scene::fixedStep, 0);
  for (auto& [id, body] : bodies) body->EndStep();

  // The new contacts are in place before a handler runs. A pair that was touching already stays
  // silent until it has been apart for a step.
  const Contacts before = std::exchange(contacts, FindContacts());
  for (const auto& [pair, impulse] : contacts) {
    if (!before.contains(pair)) Tell(pair.first, pair.second, impulse);
  }
}

Physics3D::Contacts Physics3D::FindContacts() {
  Contacts found;
  for (int i = 0; i < world->dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *world->dispatcher.getManifoldByIndexInternal(i);
    const auto pair = std::minmax(Body3D::Of(*manifold.getBody0()).id, Body3D::Of(*manifold.getBody1()).id);
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      // A point further apart still counts if the solver pushed at it. Impulses add up over a
      // pair's points: 2 and 1.5 make 3.5.
      if (point.getDistance() <= touchingGap || point.getAppliedImpulse() > 0)
        found[pair] += point.getAppliedImpulse();
    }
  }
  for (auto& [id, body] : bodies) {
    if (!body->collider.isTrigger) continue;
    for (auto [otherId, other] : world->Around(body->Shape(), body->body.getWorldTransform())) {
      // Triggers get no gap and an impulse of 0. Two of them find each other twice, but under one
      // key, as the smaller id goes first.
      if (otherId != id && world->Overlap(body->body, *other)) found[std::minmax(id, otherId)] = 0;
    }
  }
  return found;
}

// An earlier handler may have taken either of them away. The second hears of it whatever the first has done
// to itself.
void Physics3D::Tell(Id id, Id other, float impulse) {
  if (!bodies.contains(id) || !bodies.contains(other)) return;
  Collider3D& first = bodies.at(id)->collider;
  Collider3D& second = bodies.at(other)->collider;
  first.entered.Raise({second, impulse});
  // The first's handlers may have removed the second, so it is looked up again; the first need
  // only be alive, with or without a body.
  if (bodies.contains(other) && first.IsAlive()) second.entered.Raise({first, impulse});
}

}  // namespace zib
