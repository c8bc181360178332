// The candy game: drops candies into the jar, links them under the finger, clears chains and runs the clock.
#pragma once

#include "minigames/connect/BoardControllerBase.h"
#include "minigames/connect/Candy.h"
#include "minigames/connect/CeilAndFloorControls.h"
#include "minigames/connect/ChainView.h"
#include "minigames/connect/ConnectTuning.h"
#include "minigames/frame/MiniGame.h"

namespace zib {

struct JarWidgets {
  Handle<CeilAndFloorControls> bomb;
  Handle<ChainView> highlights;
  Handle<Object> timeOut;
  std::vector<Vec2> nodeDropPoints;
};

class BoardControllerLineLinkPhysic : public BoardControllerBase {
 public:
  static constexpr int fullCount = 10;

  BoardControllerLineLinkPhysic(MiniGame& game, const ConnectTuning& tuning, BoardDef def, JarWidgets widgets)
      : BoardControllerBase(std::move(def)),
        game(game),
        tuning(tuning),
        widgets(std::move(widgets)),
        chain(tuning.chain) {}

  void Press();
  void Release();

  const Nodes& Candies() const { return dropNodes; }
  const Nodes& Linked() const { return chain.entries; }
  // The candy whose clock is running, or has just run out.
  Handle<Candy> TimerCandy() const { return timer; }
  // Nothing lies on the straight line between them.
  bool IsClearWay(const Node& from, const Node& to) const;

  Signal<> dropped;
  // Just before it is gone.
  Signal<Candy&> cleared;
  // A chain was let go too short.
  Signal<const Nodes&> refused;
  // With the seconds that are left.
  Signal<int> ticked;
  // The clock is off again, by clearing its candy or by a continue.
  Signal<> timerStopped;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Init() override;
  void EndMovingNode() override;

  Routine DropNodes(int quantity);
  void DropNode();

  bool TakesInput() const { return !isInitializing && currentState == State::Idle; }
  void UpdateInput();
  void UpdateLines();
  void MatchByLinkedList();
  Routine ClearNodes(Nodes run);
  void Clear(Candy& candy);

  void StartTimer(Candy& candy);
  void Timer();
  void TimeOut();
  void EndTimeOut();
  void StopTimer();
  float ClipLength(std::string_view clip) const;

  MiniGame& game;
  const ConnectTuning& tuning;
  JarWidgets widgets;
  Nodes dropNodes;
  Chain chain;
  // On the jar. A chain outlasts a time-out, and must not follow the finger on the offer that covers it.
  bool isFingerDown = false;
  // How much of the chain has been shown and heard.
  std::size_t shownLength = 0;
  Handle<Candy> timer;
  int count = 0;
  // A time-out is running: presses and releases are ignored.
  bool isGameOver = false;
};

}  // namespace zib
