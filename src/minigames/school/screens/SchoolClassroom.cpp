/*
 * Builds the quiz's picture and controls, then hands them to SchoolGameManager, which runs the
 * game from there. BuildEquation and BuildAnswer fill one SchoolBoard with handles. The equation
 * belongs to the world, while the buttons and the time bar go with the HUD's side of the game.
 */
#include "minigames/school/screens/SchoolClassroom.h"

#include <fmt/core.h>

#include "minigames/parts/screens/GameKit.h"
#include "minigames/school/SchoolGameManager.h"

namespace zib {
namespace {

constexpr float buntingHeight = 130;
constexpr TextStyle chalk{.size = 100, .color = palette::white, .shadow = Color::Hex(0x1c5a62)};

void BuildEquation(MiniGame& game, SchoolBoard& board) {
  struct Place {
    float x, width;
  };
  // Centre and width of each slot, in the order of Slot. The first number ends at -234 + 73 = -161
  // and the sign begins at -108 - 50 = -158, so the frames stay just apart. The wider gap before
  // the last one is for the equals sign.
  constexpr std::array<Place, slotCount> places{{{-234, 146}, {-108, 100}, {18, 146}, {236, 146}}};
  constexpr float height = 140;
  Object& equation = game.world.AddChild({.at = {0, 264}});
  for (std::size_t i = 0; i < slotCount; ++i) {
    const auto [x, width] = places[i];
    board.selected[i] =
        AddImage(equation,
                 {.picture = game.Picture("Props/selected"), .at = {x, 0}, .size = Vec2{width, height}})
            .GetObject();
    // 18 narrower than its frame, so a long number keeps clear of the edges: 128 within 146.
    board.slots[i] =
        AddLabel(equation, {fmt::format("school.slot{}", i + 1), "", {x, 0}, {width - 18, height}, chalk});
  }
  AddLabel(equation, {.text = "=", .at = {127, 0}, .box = {80, height}, .style = chalk});
  board.equation = equation;
}

SchoolAnswerInGameButton BuildAnswer(MiniGame& game, std::size_t index) {
  // One for each answer, so it must grow with answerCount. The colour goes with the place and
  // gives no hint of the right answer.
  constexpr std::array tones{Tone::Second, Tone::Reward, Tone::Selected, Tone::Go};
  constexpr Vec2 first{-168, -380};
  // Two columns, filled row by row: index 3 is column 1 of row 1, at (168, -532).
  constexpr Vec2 spacing{336, -152};
  const std::string name = fmt::format("school.answer{}", index + 1);
  Button& button = AddButton(game.hud, {.name = name,
                                        .at = first + spacing * Vec2{index % 2, index / 2},
                                        .size = {296, 136},
                                        .tone = tones[index]});
  // The text and the cross hang on the face, so they move with it when a wrong answer shakes it.
  Object& face = button.Face();
  return {.button = button,
          .text = AddLabel(face, {name + ".text", "", {0, 6}, {220, 130}, TextOn(tones[index], 92)}),
          .cross = AddImage(face, {.picture = game.Picture("Props/wrong"), .at = {116, 36}, .hidden = true})
                       .GetObject()};
}

}  // namespace

void BuildSchoolClassroom(MiniGame& game) {
  const SchoolTuning tuning(game.tuning);
  AddImage(game.world, {.picture = game.Picture("Classroom")});
  // Only a tall screen has room for it between the time bar and the blackboard.
  AddImage(game.world, {.picture = game.Picture("Props/bunting"),
                        .at = {0, 430 + buntingHeight},
                        .hidden = game.scene.GetEngine().display.Slack() < buntingHeight});
  // Must be complete before the manager is added, which takes it by value: a handle set afterwards
  // would not reach the game.
  SchoolBoard board;
  BuildEquation(game, board);
  GamePet& pet = AddGamePet(game, game.world, {.at = {0, -248}, .height = 370, .pose = PetPose::Think});
  for (std::size_t i = 0; i < answerCount; ++i) board.answers[i] = BuildAnswer(game, i);
  // Made without a place, because the manager moves it to the right answer once there is a
  // question.
  Object& hint = AddGestureHint(game.hud, {}).GetObject();
  game.world.Add<SchoolGameManager>(game, tuning, board, AddTimeBar(game, tuning.timeTotalGame), pet, hint);
}

}  // namespace zib
