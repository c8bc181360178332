/*
 * Runs the candy jar: a press starts a chain, each frame extends and checks it, and a release
 * either refuses it or clears its last run. Clearing happens over time in a routine, and each
 * candy that goes scores and is replaced by a new drop. Now and then a candy carries a bomb or a
 * clock. One clock runs at a time, and when it reaches 0 input is blocked until the continue menu
 * is due. `chain`, `timer` and `isGameOver` tie these paths together.
 */
#include "minigames/connect/BoardControllerLineLinkPhysic.h"

namespace zib {
namespace {

constexpr int pointsPerCoin = 10;
// Above the jar, out of the way of the points.
constexpr Vec2 coinNoteAt{120, 210};

// One draw in twenty.
bool IsLucky(Random& random) { return random.Int(0, 20) == 5; }

}  // namespace

// Does not call the base version, so no grid is made, and `isInitializing` and `currentState` keep
// the values that `TakesInput` asks for. Candies can be linked while others still drop.
void BoardControllerLineLinkPhysic::Init() {
  dropNodes.clear();
  chain.entries.clear();
  Run(DropNodes(tuning.nodeQuantity));
}

void BoardControllerLineLinkPhysic::OnStart() {
  game.frame.continued.Connect(*this, [this] { StopTimer(); });
}

Routine BoardControllerLineLinkPhysic::DropNodes(int quantity) {
  for (int i = 0; i < quantity; ++i) {
    DropNode();
    co_await Seconds{tuning.dropDelay};
  }
}

void BoardControllerLineLinkPhysic::DropNode() {
  // Needs every template to make a piece, as the result is used unchecked.
  Candy& candy = Candy::Of(*MakeNode(game.random.Int(0, std::ssize(def.nodePrototypes))));
  candy.GetObject().position = widgets.nodeDropPoints[game.random.Int(0, std::ssize(widgets.nodeDropPoints))];
  dropNodes.emplace_back(candy);
  // A candy gets a clock or a bomb, never both. The second draw also happens when the first was
  // lucky but a clock is already running. Without a clock the chance of a bomb is 19/20 * 1/20, a
  // little under 5 percent.
  if (IsLucky(game.random) && !timer) {
    StartTimer(candy);
  } else if (IsLucky(game.random)) {
    candy.widgets.bomb->Show();
  }
  dropped.Raise();
}

void BoardControllerLineLinkPhysic::Press() {
  isFingerDown = true;
  // A chain kept through a time-out is not started anew: this press takes it up again, and the
  // next release ends it.
  if (!TakesInput() || isGameOver || !chain.entries.empty()) return;
  FindInputRay();
  if (const Handle<Node> node = FindTouchedNode(defaultRay); node && !node->isMoving) chain.Reach(*node);
}

void BoardControllerLineLinkPhysic::Release() {
  // Noted even when the release is otherwise ignored, or the kept chain would follow a finger that
  // is gone.
  isFingerDown = false;
  if (TakesInput() && !isGameOver && !chain.entries.empty()) EndMovingNode();
}

void BoardControllerLineLinkPhysic::OnUpdate() {
  if (!TakesInput() || chain.entries.empty()) return;
  // Candies go on moving without a finger, so the links still have to be checked.
  isFingerDown ? UpdateInput() : UpdateLines();
}

void BoardControllerLineLinkPhysic::UpdateInput() {
  // With no grid here there is no border to pull the finger into, so `defaultRay` is used and not
  // `ray`.
  FindInputRay();
  const Handle<Node> touched = FindTouchedNode(defaultRay);
  const Chain::Step step = touched ? chain.Reach(*touched) : Chain::Step::Nothing;
  if (step == Chain::Step::Crossed) return;
  if (step == Chain::Step::Linked && !std::exchange(isStartMoveNodeOnce, true)) onStartMoveNode.Raise();
  UpdateLines();
}

void BoardControllerLineLinkPhysic::UpdateLines() {
  Nodes& entries = chain.entries;
  // Pairs with a candy that is already gone are not tested, as there is no line to cast.
  const auto blocked =
      std::ranges::adjacent_find(entries, [this](const Handle<Node>& from, const Handle<Node>& to) {
        return from && to && !IsClearWay(*from, *to);
      });
  if (blocked != entries.end()) entries.erase(blocked + 1);

  // Only growth is heard. Going from 3 to 2 is silent but remembered, so the step back to 3 sounds
  // again.
  if (entries.size() > std::exchange(shownLength, entries.size())) {
    game.sound.Play("selection");
    Candy::Of(*entries.back()).widgets.look->Play("Candy_Link");
  }
  widgets.highlights->Show(entries);
}

bool BoardControllerLineLinkPhysic::IsClearWay(const Node& from, const Node& to) const {
  const auto hits = Physics().LineCastAll(Physics().ToSpace(from.GetObject()).origin,
                                          Physics().ToSpace(to.GetObject()).origin);
  return std::ranges::all_of(hits, [&](const Hit2D& hit) {
    const Object& object = hit.collider->GetObject();
    // The line runs from middle to middle and so meets both ends themselves; anything else on it
    // blocks the way.
    return &object == &from.GetObject() || &object == &to.GetObject();
  });
}

void BoardControllerLineLinkPhysic::EndMovingNode() {
  BoardControllerBase::EndMovingNode();
  if (std::ssize(chain.entries) < def.matchCount) {
    isStartMoveNodeOnce = false;
    refused.Raise(chain.entries);
  } else {
    MatchByLinkedList();
  }
  // Cleared only after the listeners have had the chain. `UpdateLines` then empties the highlights
  // and sets `shownLength` back to 0.
  chain.entries.clear();
  UpdateLines();
}

// Only the last run of a mixed chain is cleared; the others are announced.
void BoardControllerLineLinkPhysic::MatchByLinkedList() {
  if (!chain.entries.front()) return;
  const std::vector<MatchNode> runs = chain.Runs();
  for (const MatchNode& run : runs) {
    for (const Handle<Node>& node : run.matches) node->isMatched = true;
    if (&run != &runs.back()) onNodeMatch.Raise(run);
  }
  // The routine takes its run by value, since `runs` is gone long before the last candy bursts.
  Run(ClearNodes(runs.back().matches));
}

Routine BoardControllerLineLinkPhysic::ClearNodes(Nodes run) {
  for (const Handle<Node>& node : run) {
    node->isClearing = true;
    Candy::Of(*node).widgets.look->Play("Candy_Matched");
  }
  // Read before the first wait, while the last candy is still there to ask.
  const Vec2 last = run.back()->GetObject().WorldPosition();
  int points = 0;
  for (const Handle<Node>& node : run) {
    // Candies burst one after another, and one further down the run may have gone during the
    // waits; it earns no point here.
    if (!node) continue;
    Candy::Of(*node).widgets.look->Play("Candy_Destroy");
    game.sound.Play("explosion");
    co_await Seconds{ClipLength("Candy_Destroy")};
    Clear(Candy::Of(*node));
    ++points;
  }
  game.feedback.Points(points, last);
}

void BoardControllerLineLinkPhysic::Clear(Candy& candy) {
  // The bomb and the clock are both looked at before `Kill`, after which the candy can no longer
  // be asked.
  const bool hasBomb = candy.widgets.bomb->IsActive();
  cleared.Raise(candy);
  if (&candy == timer.Get()) StopTimer();
  candy.Kill();
  // Drops the killed candy by its handle, which is empty by now.
  std::erase_if(dropNodes, [](const Handle<Node>& node) { return !node; });
  if (hasBomb) widgets.bomb->Blow();

  game.frame.Score(1);
  // Tested after the point is added: going from 9 to 10 pays a coin.
  if (game.frame.CurrentScore() % pointsPerCoin == 0) {
    game.frame.Coins();
    game.feedback.Coins(1, coinNoteAt);
    game.sound.Coins();
  }
  // One in for one out, so the jar stays as full as it was.
  DropNode();
}

void BoardControllerLineLinkPhysic::StartTimer(Candy& candy) {
  timer = candy;
  // Shows 10 at once. The first tick, a second later, shows 9, and the tenth shows 0 and ends the
  // time.
  count = fullCount;
  candy.widgets.timer->SetNumber(count);
  candy.widgets.clock->GetObject().Show();
  After("Timer", 1, [this] { Timer(); });
}

void BoardControllerLineLinkPhysic::Timer() {
  // Used unchecked: `Clear` stops the timer before its candy is killed, so no tick comes without
  // one.
  timer->widgets.timer->SetNumber(--count);
  timer->widgets.clock->Play("Candy_Tick");
  // Over the candies that came after it.
  timer->GetObject().SetParent(GetObject());
  game.sound.Play("timer");
  ticked.Raise(count);
  count > 0 ? After("Timer", 1, [this] { Timer(); }) : TimeOut();
}

void BoardControllerLineLinkPhysic::TimeOut() {
  timer->widgets.clock->Play("Candy_GameOver");
  isGameOver = true;
  game.sound.Play("alarm");
  widgets.timeOut->Show();
  // The alarm plays out before the menu opens. If a clearing that is still under way takes the
  // clock's candy in that time, `StopTimer` cancels this call and play goes on.
  After("GameOver", ClipLength("Candy_GameOver"), [this] {
    EndTimeOut();
    game.frame.ContinueMenu();
  });
}

// Also runs from every `StopTimer`, with or without a time-out.
void BoardControllerLineLinkPhysic::EndTimeOut() {
  Cancel("GameOver");
  widgets.timeOut->Hide();
  isGameOver = false;
}

// A clock that has run out stays on its candy, and shows 0.
void BoardControllerLineLinkPhysic::StopTimer() {
  // A continue can come when no clock is running; `timerStopped` is raised even then.
  if (timer) timer->widgets.clock->Play("Candy_Spent");
  timer = {};
  Cancel("Timer");
  EndTimeOut();
  timerStopped.Raise();
}

float BoardControllerLineLinkPhysic::ClipLength(std::string_view clip) const {
  // Waits follow the length of the clip itself, which must exist in the game's set.
  return ClipSet::Load(GetEngine().resources, game.def.name)->Find(clip)->length;
}

}  // namespace zib
