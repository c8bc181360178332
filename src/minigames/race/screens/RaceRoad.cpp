/*
 * Builds everything that RaceTrack then moves about: the visible pieces, the solid ground under
 * them, and the pools of plants, cars and coins. BuildRaceRoad runs the steps in order, because
 * the length measured from the pieces sizes the ground. Pool members are made hidden, which is how
 * RaceTrack knows that they are free. What varies between the members, such as a car's model and
 * paint, is drawn here once and stays with them each time they are used again.
 */
#include "minigames/race/screens/RaceRoad.h"

#include "engine/space/Shadow3D.h"

namespace zib {
namespace {

constexpr int piecesPerLamp = 3;
constexpr float barrierX = 11.2f;
constexpr float coinSize = 2.7f;
// A driving car's body clears the road, and is a little smaller than it looks, which makes near misses.
constexpr float groundClearance = 0.05f;
// A car 2 wide gets a body 1.56 wide, so 0.22 on either side can be grazed without a hit.
constexpr Vec3 bodyShare{0.78f, 0.9f, 0.92f};

// An empty list is reported against the data itself, as there would be nothing to pick.
Data DrawItem(const Data& list, Random& random) {
  const std::vector<Data> items = list.Items();
  if (items.empty()) list.Fail("must not be empty");
  return items[random.Int(0, static_cast<int>(items.size()))];
}

void BuildPieces(MiniGame& game, int count, TrackParts& parts) {
  for (int i = 0; i < count; ++i) {
    Model3D& piece =
        AddModel(game.world, "Race/Road", {.at = axis::forward * parts.zPathSize * static_cast<float>(i)});
    // Measured here for the next piece to use; the first lies at 0 whatever the length. All are
    // the same model, so they join without gaps.
    parts.zPathSize = piece.Bounds().Size().z;
    parts.listPath.emplace_back(TransformOf(piece));
    if (i == 0 || i % piecesPerLamp != 0) continue;
    // Piece 3 gets its lamp on the left, 6 on the right and 9 on the left again. The negative
    // scale mirrors the left ones, and as children they travel with their piece.
    const float side = i / piecesPerLamp % 2 == 1 ? -1 : 1;
    AddModel(piece.GetObject(), "Race/Lamp", {.at = {side * barrierX, 0, 0}, .scale = {side, 1, 1}});
  }
}

Transform3D& BuildGround(MiniGame& game, float length) {
  constexpr float thickness = 10;
  Transform3D& ground = AddObject3D(game.world, {.at = {0, 0, length / 2}});
  // Long enough for a car that the player has not yet caught up with.
  const Vec3 size{3 * barrierX, thickness, 2 * length};
  // With a length of 200 this is centred on 100 and reaches from -100 to 300. Its top is at y = 0,
  // the height of the road. Casts pass through it and the barriers, so a traffic car's rays do not
  // take them for something in the way.
  ground.GetObject().Add<Collider3D>(
      Collider3DDef{.size = size, .center = {0, -thickness / 2, 0}, .isSeenByCasts = false, .bounce = 1});
  // The inner faces stand at 11.2 on either side, and the walls rise 20 above the road.
  for (const float side : {-1.f, 1.f}) {
    ground.GetObject().Add<Collider3D>(Collider3DDef{.size = {thickness, 4 * thickness, size.z},
                                                     .center = {side * (barrierX + thickness / 2), 0, 0},
                                                     .isSeenByCasts = false,
                                                     .friction = 0,
                                                     .bounce = 1});
  }
  return ground;
}

// Each stands off its slot in a way of its own, so that they do not grow in rows.
Transform3D& BuildTreeOrRock(MiniGame& game) {
  Random& random = game.scene.GetEngine().effectsRandom;
  Transform3D& plant = AddObject3D(game.world, {.name = RaceTrack::treeAndRockName, .hidden = true});
  // The offset belongs to a child, because PlantRoadside overwrites the position of the parent. It
  // is at most 1 across and 8 along the road, and none upwards.
  AddModel(plant.GetObject(), DrawItem(game.tuning["treesAndRocks"], random).String(),
           {.at = InsideUnitSphere(random) * Vec3{1, 0, 8},
            .rotation = {0, random.Float(0, 360), 0},
            .scale = Vec3{random.Float(0.85f, 1.2f)}});
  return plant;
}

CarController& BuildCar(MiniGame& game) {
  const Data kind = DrawItem(game.tuning["cars"], game.random);
  Model3D& model = AddModel(game.world, kind["model"].String(), {.hidden = true});
  if (const auto paints = kind.Find("paints")) model.SetColor("paint", DrawItem(*paints, game.random).Rgba());
  Object& car = model.GetObject();
  const Vec3 corner = model.Bounds().max;
  const auto indicator = [&](float side) -> Object& {
    // At the tail, 0.3 in from the side: a car that reaches to x = 1 has them at -0.7 and 0.7.
    return AddModel(car, "Race/Indicator", {.at = {side * (corner.x - 0.3f), 1.3f, model.Bounds().min.z}})
        .GetObject();
  };
  Model3D& warning = AddModel(car, "Race/Warning", {.at = {0, 0, corner.z}});
  // Lifted by the car's own height, so that the sign stands clear above a low car and a tall one
  // alike.
  warning.Part("sign").position.y += corner.y;
  return car.Add<CarController>(AddCarBody(model, CarController::tag), game.random,
                                CarLights{indicator(-1), indicator(1), warning.GetObject()});
}

RaceCoinController& BuildCoin(MiniGame& game) {
  Object& coin = AddObject3D(game.world, {.name = RaceCoinController::tag, .hidden = true}).GetObject();
  // A child of its own, so that the coin can keep its tilt and bob while the face spins.
  Model3D& face = AddModel(coin, "Shared/Coin", {.at = {0, 0.5f, 0}, .scale = Vec3{coinSize}});
  // A trigger reports the touch without slowing the player's car, which finds the coin by this
  // tag.
  coin.Add<Collider3D>(Collider3DDef{
      .tag = RaceCoinController::tag, .shape = Shape3D::Ball, .size = Vec3{coinSize}, .isTrigger = true});
  coin.Add<Shadow3D>(Shadow3DDef{.size = Vec2{coinSize}, .ground = 0});
  return coin.Add<RaceCoinController>(TransformOf(face));
}

}  // namespace

RigidBody3D& AddCarBody(Model3D& car, std::string tag) {
  const Vec3 size = car.Bounds().Size() * bodyShare;
  car.GetObject().Add<Shadow3D>(Shadow3DDef{.size = Vec2{size.x, size.z} + 2.4f, .ground = 0, .reach = 14});
  // A car 1.5 high has a body of 1.35 centred at 0.725, which leaves its underside at 0.05. Along
  // z it follows the model's bounds, which need not be centred on the origin.
  const Vec3 center{0, size.y / 2 + groundClearance, car.Bounds().Center().z};
  return car.GetObject().Add<RigidBody3D>(
      Collider3DDef{.tag = std::move(tag), .size = size, .center = center, .bounce = 0.45f});
}

TrackParts BuildRaceRoad(MiniGame& game, const RaceTuning& tuning) {
  // The setting counts the pieces ahead of the first, so 9 makes ten.
  const int pieces = tuning.initialPathNumber + 1;
  TrackParts parts;
  BuildPieces(game, pieces, parts);
  parts.ground = BuildGround(game, parts.zPathSize * static_cast<float>(pieces));
  // One plant for every slot of every piece, so the pool suffices even when each slot is filled.
  // The cars and coins may run out, and then a piece goes without.
  for (int i = 0; i < pieces * std::ssize(RaceTrack::slots); ++i)
    parts.treesAndRocks.emplace_back(BuildTreeOrRock(game));
  for (int i = 0; i < tuning.initialCarNumber; ++i) parts.cars.emplace_back(BuildCar(game));
  for (int i = 0; i < tuning.initialGoldNumber; ++i) parts.coins.emplace_back(BuildCoin(game));
  return parts;
}

}  // namespace zib
