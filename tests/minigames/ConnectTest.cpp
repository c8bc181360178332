/*
 * Checks the candy game on two levels. The chain rules and the filling of the grid are tried on
 * bare nodes in an engine scene, while the played tests draw with a finger in a loaded jar. For
 * those, the bot searches the jar for chains of neighbours, and the fixture lays candies out in a
 * fixed row so that a stroke gives a known result. Positions are turned into pixels before a
 * touch, and physics is switched off for the laid-out candies.
 */
#include "minigames/Journey.h"
#include "minigames/connect/BoardControllerLineLinkPhysic.h"
#include "support/EngineTest.h"

namespace zib {
namespace {

using Board = BoardControllerLineLinkPhysic;

// Needs no loaded game: the nodes hang directly under the root of the engine's scene.
class CandyRules : public EngineTest {};

TEST_F(CandyRules, AChainGrowsStepsBackAndCloses) {
  struct Row {
    ChainRules rules;
    // a to e are of one kind, x of another, and z is being cleared.
    std::string reached, chain;
  };
  // Going back to the last but one drops the last, so abcb leaves ab, but in abcdb the b lies
  // further back and is ignored. With circuits on 4, abcda closes and takes no e; going back to d
  // opens it again, so abcdade ends as abcde.
  for (const Row& row : {Row{{}, "aabbc", "abc"},
                         {{}, "abcb", "ab"},
                         {{}, "abcbad", "ad"},
                         {{}, "abcdb", "abcd"},
                         {{}, "abxc", "abc"},
                         {{}, "zazb", "ab"},
                         {{}, "abcda", "abcd"},
                         {{.canLinkDifferenceNode = true}, "abxc", "abxc"},
                         {{.canCircuitLinkOn = 2}, "abca", "abc"},
                         {{.canCircuitLinkOn = 4}, "abca", "abc"},
                         {{.canCircuitLinkOn = 4}, "abcdae", "abcda"},
                         {{.canCircuitLinkOn = 4}, "abcdade", "abcde"}}) {
    std::map<char, Node*> nodes;
    for (const char name : std::string("abcdexz"))
      nodes[name] = &Root().AddChild({.name = {name}}).Add<Node>();
    nodes['x']->typeIndex = 1;
    nodes['z']->isClearing = true;

    Chain chain(row.rules);
    for (const char name : row.reached) chain.Reach(*nodes[name]);
    std::string names;
    for (const Handle<Node>& node : chain.entries) names += node->GetObject().name;
    EXPECT_EQ(names, row.chain) << row.reached;
  }
}

// Looks back from each cell along its row and its column, so a run is measured in full at its last
// cell. A lone cell counts as 1.
int LongestRun(const std::vector<Nodes>& grid) {
  int longest = 0;
  for (int x = 0; x < std::ssize(grid); ++x) {
    for (int y = 0; y < std::ssize(grid[x]); ++y) {
      const std::string& kind = grid[x][y]->GetObject().name;
      for (int from = x; from >= 0 && grid[from][y]->GetObject().name == kind; --from)
        longest = std::max(longest, x - from + 1);
      for (int from = y; from >= 0 && grid[x][from]->GetObject().name == kind; --from)
        longest = std::max(longest, y - from + 1);
    }
  }
  return longest;
}

TEST_F(CandyRules, AGridIsFilledWithoutAMatchAsFarAsItsTemplatesAllow) {
  GetScene().AddTemplate("Node/", [](Object& node, std::string_view) { node.Add<Node>(); });
  // Makes an object without a Node. The board has to do without it and leave no remains, which is
  // why the children are counted as well.
  GetScene().AddTemplate("Broken", [](Object&, std::string_view) {});
  const std::vector<std::string> three{"Node/a", "Node/b", "Node/c"};
  struct Row {
    BoardDef def;
    int width, height, longestRun;
  };
  // The number after the templates limits the runs: 3 allows two alike in a line and 2 allows one.
  // The last row asks for 1 by 1 and gets 3 by 3, where a single kind cannot avoid a run of 3.
  for (const Row& row : {Row{{three, 3, 12, 9}, 12, 9, 2},
                         {{three, 0, 12, 9}, 12, 9, 1},
                         {{{"Node/a", "Broken", "Node/b", "Broken", "Node/c"}, 2, 9, 9}, 9, 9, 1},
                         {{{"Node/a"}, 3, 1, 1}, 3, 3, 3}}) {
    Object& board = Root().AddChild();
    const std::vector<Nodes>& grid = board.Add<BoardControllerBase>(row.def).Grid();
    ASSERT_EQ(std::ssize(grid), row.width);
    ASSERT_EQ(std::ssize(grid.front()), row.height);
    EXPECT_EQ(std::ssize(board.Children()), row.width * row.height);
    EXPECT_EQ(LongestRun(grid), row.longestRun);
  }

  auto& board = Root().AddChild().Add<BoardControllerBase>(
      BoardDef{.nodePrototypes = three, .isDropInitNodes = true, .dropSpeed = 400});
  Node& node = *board.Grid()[2][1];
  // The node stays at its raised start for a whole second, since nothing moves it before
  // StartMoveToTarget.
  Wait(1);
  EXPECT_EQ(board.CurrentState(), BoardControllerBase::State::Dropping);
  EXPECT_EQ(node.GetObject().position, Vec2(100, 250));
  // It has 200 to fall, from 250 to 50, and at a speed of 400 that takes 0.5 seconds: still moving
  // after 0.4, at rest after 0.55.
  node.StartMoveToTarget();
  Wait(0.4f);
  EXPECT_TRUE(node.isMoving);
  Wait(0.15f);
  EXPECT_FALSE(node.isMoving);
  EXPECT_EQ(node.GetObject().position, Vec2(100, 50));
}

Vec2 PlaceOf(const Handle<Node>& node) { return node->GetObject().position; }
// The world's origin is the middle of the screen and its y points up, so {100, 50} becomes {460,
// 590}.
Vec2 Pixel(const Handle<Node>& node) {
  return Vec2{360, 640} + Vec2{1, -1} * node->GetObject().WorldPosition();
}
RigidBody2D& BodyOf(const Handle<Node>& node) { return *node->GetObject().Get<RigidBody2D>(); }

// Leaves the finger down at the last candy, so that a caller can wait before it releases.
Game& Draw(Game& game, const Nodes& chain, double secondsPerLink = 0.05) {
  game.Press(Pixel(chain.front()));
  for (const Handle<Node>& node : chain) game.Slide(Pixel(node), secondsPerLink);
  return game;
}

// Every chain of neighbours that begins with `chain`, up to a length that a player takes in at a glance.
void ListChains(const Board& board, Nodes& chain, std::vector<Nodes>& chains) {
  // Records the chain at each length from 3 to 5, so a chain of five is listed along with its
  // first three and four.
  if (chain.size() >= 3) chains.push_back(chain);
  if (chain.size() == 5) return;
  for (const Handle<Node>& next : board.Candies()) {
    // Passes over candies of another kind, those being cleared or already in the chain, those too
    // far off, and fast ones that would be gone before the finger arrives.
    if (next->typeIndex != chain.back()->typeIndex || next->isClearing ||
        Length(BodyOf(next).velocity) > 200 || Length(PlaceOf(next) - PlaceOf(chain.back())) > 150 ||
        std::ranges::count(chain, next.Get(), &Handle<Node>::Get) > 0)
      continue;
    chain.push_back(next);
    // The one chain is shared by all levels of the search, so each candy has to come off again
    // before the next is tried.
    ListChains(board, chain, chains);
    chain.pop_back();
  }
}

// Clears the clock if it can, digs beside it if it cannot, and otherwise takes the longest chain.
void PlayWell(Game& game) {
  const Board& board = game.Find<Board>();
  std::vector<Nodes> chains;
  for (const Handle<Node>& start : board.Candies()) {
    if (Nodes chain{start}; !start->isClearing) ListChains(board, chain, chains);
  }
  // Without a clock the length decides. With one it is the distance to it, negated because the
  // maximum is taken: a chain that holds the clock is worth 0, the highest possible, and one that
  // ends 80 away is worth -80.
  const auto worth = [&](const Nodes& chain) {
    if (!board.TimerCandy()) return static_cast<float>(chain.size());
    float nearest = 1e4f;
    for (const Handle<Node>& node : chain)
      nearest = std::min(nearest, Length(PlaceOf(node) - PlaceOf(*board.TimerCandy())));
    return -nearest;
  };
  if (!chains.empty()) Draw(game, std::ranges::max(chains, {}, worth)).Release();
  game.Wait(0.8);
}

// A new clock comes only with new candies, so it plays until there is one.
void LetTheClockRunOut(Game& game) {
  if (!game.Find<Board>().TimerCandy()) PlayWell(game);
}

TEST(Connect, ABotPlaysItThrough) {
  ExpectWholeJourney({.game = "Connect", .playWell = PlayWell, .playBadly = LetTheClockRunOut, .points = 25});
}

// A full jar in which a clock is running.
class CandyJar : public testing::Test {
 protected:
  CandyJar() {
    // The wait lets the jar fill. Not every filling holds a clock, so the game is restarted until
    // one does.
    game.Load("Game_Connect").Wait(4);
    while (!Jar().TimerCandy()) game.Tap("game.pause").Wait(0.5).Tap("pause.restart").Wait(4);
  }

  Board& Jar() { return game.Find<Board>(); }
  LoaderGame& Frame() { return game.Find<LoaderGame>(); }

  // Holds that many candies of one kind in a row, the clock's last, with all the others out of the way.
  Nodes LayRow(int length) {
    // A copy, so that sorting it leaves the jar's own order alone.
    Nodes row = Jar().Candies();
    // Moves the clock to the end and keeps the others in order, so that cutting from the front
    // never drops it.
    std::ranges::stable_partition(
        row, [&](const Handle<Node>& node) { return node.Get() != Jar().TimerCandy().Get(); });
    for (const Handle<Node>& node : row) {
      // A kinematic body is not moved by gravity or bumps, so the row stays where it is put.
      BodyOf(node).isKinematic = true;
      node->GetObject().position = {2000, 0};
    }
    // Keeps the last ones, so length must not exceed the number of candies in the jar.
    row.erase(row.begin(), row.end() - length);
    // The exchange hands out x and then advances it, which gives -250, -135, -20, 95 and 210 for
    // five candies.
    for (float x = -250; const Handle<Node>& node : row) {
      node->typeIndex = node->element = 0;
      node->GetObject().position = {std::exchange(x, x + 115), -300};
    }
    return row;
  }

  Game game;
};

TEST_F(CandyJar, ThreeInAClearLineGoOneByOneAndAreReplaced) {
  const std::size_t full = Jar().Candies().size();
  const Nodes row = LayRow(5);
  // Two candies are too few to be cleared.
  Draw(game, {row[0], row[1]}).Release().Wait(0.5);
  EXPECT_EQ(Frame().CurrentScore(), 0);

  // Move jumps straight to the third candy without touching the second.
  game.Press(Pixel(row[0])).Move(Pixel(row[2]));
  EXPECT_EQ(Jar().Linked().size(), 1u) << "a candy lies between them";
  game.Release();

  // Three more points take the score from 8 to 11, and one coin is expected for that.
  Frame().Score(8);
  // Pressed again right after the release, while the three are still on their way out. The score
  // is still 8 then, because points come as the candies go.
  Draw(game, {row[0], row[1], row[2]}).Release().Press(Pixel(row[2]));
  EXPECT_TRUE(Jar().Linked().empty()) << "it is being cleared";
  EXPECT_EQ(Frame().CurrentScore(), 8);
  game.Release().Wait(0.5);
  EXPECT_EQ(Frame().CurrentScore(), 11);
  EXPECT_EQ(Frame().CurrentCoins(), 1);
  EXPECT_EQ(Jar().Candies().size(), full);
  // A handle turns false once its object is destroyed.
  EXPECT_FALSE(row[2]);
}

TEST_F(CandyJar, AtZeroAReleaseIsIgnoredAndTheOfferFollows) {
  const Nodes row = LayRow(3);
  ASSERT_TRUE(WaitUntil(game, [&] { return game.TextOf("candy.timer") == "1"; }));
  // The finger stays down for a second past the last link, so the release falls after zero and the
  // full chain must not pay.
  Draw(game, row).Wait(1).Release();
  EXPECT_TRUE(game.Shows("game.timeOut"));
  game.Wait(1.5);
  EXPECT_EQ(Frame().CurrentScore(), 0);
  EXPECT_TRUE(game.CanReach("continue.video"));
  EXPECT_THAT(game.Events("sound"), testing::Contains("Connect/alarm").Times(1));

  game.Press(Pixel(row[1])).Release();
  EXPECT_EQ(Jar().Linked().size(), 3u) << "a touch on the offer reached the jar";
}

TEST_F(CandyJar, AClockThatIsClearedJustAfterZeroReturnsToPlay) {
  const Nodes row = LayRow(5);
  ASSERT_TRUE(WaitUntil(game, [&] { return game.TextOf("candy.timer") == "1"; }));
  // The release comes about 0.7 seconds after the 1 appeared. The clock is the last of five that
  // go one by one, so it goes only after zero, and the alarm proves that zero was reached.
  Draw(game, row).Wait(0.45).Release().Wait(2.5);
  EXPECT_THAT(game.Events("sound"), testing::Contains("Connect/alarm"));
  EXPECT_TRUE(Frame().IsPlaying());
  EXPECT_FALSE(game.Shows("game.timeOut"));

  Draw(game, LayRow(3)).Release().Wait(0.5);
  EXPECT_EQ(Frame().CurrentScore(), 8);
}

TEST_F(CandyJar, NeitherTheHintNorTheShakingGoOnUnderAPanel) {
  // Looks every 0.1 seconds, because a single look at the end would miss something that comes and
  // goes.
  const auto seenWithin = [&](double seconds, std::string_view sight) {
    for (double waited = 0; waited < seconds; waited += 0.1) {
      if (game.Wait(0.1).Shows(sight)) return true;
    }
    return false;
  };
  ASSERT_TRUE(seenWithin(3, "candy.hint"));
  ASSERT_TRUE(WaitUntil(game, [&] { return game.CanReach("continue.video"); }));
  EXPECT_FALSE(seenWithin(2, "candy.hint"));

  // Gives each candy a kind of its own, so that no chain is left and the jar would be shaken if
  // play went on.
  for (int kind = 0; const Handle<Node>& node : Jar().Candies()) node->typeIndex = kind++;
  // Fetching the sounds empties the list, so the check below hears only those made from here on.
  game.Events("sound");
  EXPECT_TRUE(seenWithin(6, "over"));
  EXPECT_THAT(game.Events("sound"), testing::Not(testing::Contains("Connect/bomb")));
  EXPECT_FALSE(game.Shows("candy.hint"));
}

TEST_F(CandyJar, AJarWithoutAChainIsShakenAndLosesNoCandy) {
  for (int kind = 0; const Handle<Node>& node : Jar().Candies()) node->typeIndex = kind++;
  const Vec2 before = PlaceOf(Jar().Candies().front());
  // The candies had settled, so a rise of 30 can only come from the shaking.
  ASSERT_TRUE(WaitUntil(game, [&] { return PlaceOf(Jar().Candies().front()).y > before.y + 30; }));
  EXPECT_THAT(game.Events("sound"), testing::Contains("Connect/bomb"));

  // With a single kind there are chains everywhere, so the shaking ends and the candies can settle
  // before their places are checked.
  for (const Handle<Node>& node : Jar().Candies()) node->typeIndex = 0;
  game.Wait(3);
  for (const Handle<Node>& node : Jar().Candies())
    EXPECT_TRUE((Rect{{-260, -495}, {260, 130}}.Contains(PlaceOf(node))));
}

}  // namespace
}  // namespace zib
