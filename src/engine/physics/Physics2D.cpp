/*
 * Steps a Box2D world at the scene's fixed rate and turns what touches into signals. In a step the
 * bodies take in the game's changes, the world advances, the meetings are found, the poses go back
 * to the objects, and then the handlers are called. `contacts` remembers the pairs already
 * announced, and comparing it with the new meetings decides between entered, stayed and exited.
 * OnUpdate moves the shown objects between steps.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include "engine/scene/Scene.h"

namespace zib {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

}  // namespace

Physics2D::Physics2D() : world(std::make_unique<b2World>(b2Vec2(0, 0))) {
  // A sleeper would not notice that what it lay on was put elsewhere.
  world->SetAllowSleeping(false);
}

Physics2D::~Physics2D() = default;

void Physics2D::SetSpace(Object& root, float rootUnitsPerMetre) {
  space = root;
  unitsPerMetre = rootUnitsPerMetre;
}

// Climbs from the object to the space's root. One that does not lie under that root ends at its
// topmost ancestor, and is brought in through the inverse of the root's world transform.
Affine Physics2D::ToSpace(const Object& object) const {
  if (&object == space.Get()) return {};
  if (object.Parent()) return ToSpace(*object.Parent()) * object.ToParent();
  return space ? space->ToWorld().Inverse() * object.ToParent() : object.ToParent();
}

std::vector<Hit2D> Physics2D::LineCastAll(Vec2 from, Vec2 to) {
  std::vector<Hit2D> hits;
  for (auto& [id, body] : bodies) {
    if (!body.collider.def.isSeenByCasts) continue;
    // Lets the cast meet objects where the game has put them since the last step.
    body.Follow();
    if (const auto distance = body.DistanceAlong(from, to)) hits.push_back({body.collider, *distance});
  }
  // Colliders that contain the start all have distance 0; being stable, the sort leaves such ties
  // in the order of `bodies`.
  std::ranges::stable_sort(hits, {}, &Hit2D::distance);
  return hits;
}

std::vector<Hit2D> Physics2D::RayCastAll(Vec2 origin, Vec2 direction, float length) {
  // No direction means a test of the origin alone, which also avoids a division by zero.
  return LineCastAll(origin, direction == Vec2{0} ? origin : origin + direction / Length(direction) * length);
}

Handle<Collider2D> Physics2D::RayCast(Vec2 origin, Vec2 direction, float length) {
  const auto hits = RayCastAll(origin, direction, length);
  return hits.empty() ? Handle<Collider2D>{} : hits.front().collider;
}

Physics2D::Id Physics2D::Add(Collider2D& collider) {
  if (bodies.empty()) GetScene().fixedUpdated.Connect(stepping, [this] { Step(); });
  // Counting on instead of reusing ids keeps a pair in `contacts` from being taken for a newer
  // collider.
  ++lastId;
  bodies.try_emplace(lastId, *this, collider, lastId);
  return lastId;
}

void Physics2D::Remove(Id id) {
  bodies.erase(id);
  if (bodies.empty()) stepping.Revoke();
}

// Frames and steps do not keep pace, so a body is shown on its way between the last two steps.
void Physics2D::OnUpdate() {
  // The share stays between 0 and 1, so a body waits at its last simulated pose when the next step
  // is late.
  sinceStep = std::clamp(sinceStep + DeltaTime(), 0.f, Scene::fixedStep);
  for (auto& [id, body] : bodies) body.ShowAt(sinceStep / Scene::fixedStep);
}

void Physics2D::Step() {
  sinceStep -= Scene::fixedStep;
  for (auto& [id, body] : bodies) body.BeginStep();
  world->SetGravity({gravity.x, gravity.y});
  world->Step(Scene::fixedStep, velocityIterations, positionIterations);
  // This has to come before EndStep, which moves the starting point that the sweeps are measured
  // from.
  const auto meetings = FindMeetings();
  for (auto& [id, body] : bodies) body.EndStep();

  for (auto next = contacts.begin(); next != contacts.end();) {
    // Finish erases this pair, so the iterator must have moved past it.
    const Pair pair = (next++)->first;
    if (!meetings.contains(pair)) Finish(pair);
  }
  for (const auto& [pair, meeting] : meetings) {
    // An earlier handler may have taken one of them away.
    if (!bodies.contains(pair.first) || !bodies.contains(pair.second)) continue;
    contacts.contains(pair) ? Tell(pair, &Collider2D::stayed) : Begin(pair);
    // A passing pair gets entered and exited within one step. It cannot get stayed, as
    // FindMeetings reports passing only for pairs not yet in contact.
    if (meeting == Meeting::Passing) Finish(pair);
  }
}

// Box2D makes a contact only where a dynamic body takes part, so the triggers ask its broad phase themselves.
std::map<Physics2D::Pair, Physics2D::Meeting> Physics2D::FindMeetings() const {
  std::map<Pair, Meeting> meetings;
  for (b2Contact* contact = world->GetContactList(); contact; contact = contact->GetNext()) {
    b2Fixture& a = *contact->GetFixtureA();
    b2Fixture& b = *contact->GetFixtureB();
    if (!contact->IsTouching() || a.IsSensor() || b.IsSensor()) continue;
    // Ordering the ids gives one key for both directions: 7 with 3 and 3 with 7 are both (3, 7).
    meetings[std::minmax(a.GetBody()->GetUserData().pointer, b.GetBody()->GetUserData().pointer)] =
        Meeting::Overlap;
  }
  for (const auto& [id, body] : bodies) {
    if (!body.collider.isTrigger) continue;
    for (const Id otherId : body.Neighbours()) {
      const Pair pair = std::minmax(id, otherId);
      // Two triggers find each other from both sides, and the second finding is skipped here.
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
  // Described while both are live, so that exited can still name an object that has since been
  // destroyed.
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
  // Looked up after the first handler has run, since that may have removed this collider. Removing
  // one leaves `contacts` alone, so `contact` stays valid.
  if (bodies.contains(pair.second)) (BodyOf(pair.second).collider.*signal).Raise(contact.first);
}

}  // namespace zib
