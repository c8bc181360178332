#include "minigames/tap/screens/TapGarden.h"

#include <fmt/core.h>

#include "minigames/parts/screens/GameKit.h"
#include "minigames/tap/TapTimer.h"

namespace zib {
namespace {

constexpr int pipesAcross = 3;
constexpr Vec2 firstPipe{-226, 40};
constexpr Vec2 pipeSpacing{226, -290};
// A pipe stands on its origin.
constexpr Vec2 mouth{0, 104};
constexpr std::array itemNames{"bonus", "diamond", "pet", "malus"};

void BuildPet(MiniGame& game, Object& seat) {
  AddGamePet(game, seat, {.at = {0, -52}, .height = 232, .pose = PetPose::Wave, .hasShadow = false});
}

// A pipe gets its pet when it first needs one: nine at once would hold up the scene's start. The first pipe
// has one from the start, which keeps what a pet is made of loaded on the way in and out of the game.
void BuildPetOnDemand(MiniGame& game, Pipe& pipe, Object& seat, bool isFirst) {
  if (isFirst) BuildPet(game, seat);
  pipe.poppedUp.Connect([&game, &seat](TapItem item) {
    if (item == TapItem::Pet && seat.Children().empty()) BuildPet(game, seat);
  });
}

Pipe& BuildPipe(MiniGame& game, int number, Vec2 at) {
  const std::string look = fmt::format("pipe{}", (number + number / pipesAcross) % pipesAcross + 1);
  Object& body = game.world.AddChild({.at = at});
  AddImage(body, {.picture = game.Picture("Props/" + look + "Back")});
  Object& opening = body.AddChild({.at = mouth});
  opening.clip = Rect{{-150, -30}, {150, 400}};
  AddImage(body, {.picture = game.Picture("Props/" + look)});

  PipeWidgets widgets{.lift = opening.AddChild({.hidden = true})};
  for (std::size_t i = 0; i < itemNames.size(); ++i) {
    Object& item = widgets.lift->AddChild();
    if (static_cast<TapItem>(i) != TapItem::Pet) item.Add<Image>(game.Picture("Props/") + itemNames[i]);
    widgets.items[i] = item;
    widgets.buttons[i] =
        body.AddChild(
                {.name = fmt::format("tap.{}{}", itemNames[i], number + 1), .at = {0, 150}, .hidden = true})
            .Add<TouchArea>(TouchAreaDef{.size = {204, 250}});
  }
  Pipe& pipe = body.Add<Pipe>(widgets);
  BuildPetOnDemand(game, pipe, *widgets.items[static_cast<std::size_t>(TapItem::Pet)], number == 0);
  return pipe;
}

}  // namespace

void BuildTapGarden(MiniGame& game) {
  const TapTuning tuning(game.tuning);
  AddImage(game.world, {.picture = game.Picture("Garden")});
  AddScrollingLayer(game.world, {.picture = game.Picture("Props/clouds"), .at = {0, 520}, .speed = 10});

  std::vector<Handle<Pipe>> pipes;
  pipes.reserve(pipesAcross * pipesAcross);
  for (int i = 0; i < pipesAcross * pipesAcross; ++i)
    pipes.emplace_back(BuildPipe(game, i, firstPipe + pipeSpacing * Vec2{i % pipesAcross, i / pipesAcross}));

  Object& hint = AddGestureHint(game.hud, {.hidden = true}).GetObject();
  game.world.Add<TapTimer>(game, tuning, AddCountdown(game, tuning.lead), std::move(pipes), hint);
}

}  // namespace zib
