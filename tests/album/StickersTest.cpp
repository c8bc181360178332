/*
 * Plays the sticker album the way a player does, through taps, drags and waits, then checks what
 * the save holds and what the screen shows. A test seeds a Game with save keys, usually reaches
 * the album with OpenAlbum, acts, and reads the same keys back with Int or Marked. The waits
 * belong to the script: a check made too early would read the state before a draw or a drop has
 * finished. Two of the draw tests load the game's assets directly and need no running game.
 */
#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "album/stickers/StickerDraw.h"
#include "album/stickers/StickerExchange.h"
#include "support/Game.h"

namespace zib {
namespace {

using Keys = Playtest::Keys;

// Values of a sticker's StateKey in the save. A sticker whose key reads 0 is in neither state, and
// Marked leaves it out.
constexpr int waiting = 1;
constexpr int stuck = 2;

// Expects the game to stand in the room, as it does after a start or a Relaunch. It returns the
// same game so that further taps can be chained to it.
Game& OpenAlbum(Game& game) {
  game.Wait(2).Tap("room.shop").Wait(0.5).Tap("shop.album").Wait(0.6);
  return game;
}

Keys WithAlbumStuck(int album, Keys keys) {
  // An entry that the caller already gave is kept, as emplace does not overwrite. Passing sticker
  // 12 of album 4 as waiting thus gives an album with only that one left to stick.
  for (int number = 1; number <= AlbumList::stickerCount; ++number)
    keys.emplace(Sticker{album, number}.StateKey(), stuck);
  return keys;
}

// The stickers for which that key is not 0.
std::vector<Sticker> Marked(Game& game, std::string (Sticker::*key)() const) {
  // Works on a copy of the game's sticker list, so erasing from it leaves the album alone. The
  // member pointer chooses the key to read: state, copies or offer.
  std::vector<Sticker> marked = game.Find<AlbumManager>().albums.stickers;
  std::erase_if(marked, [&](Sticker sticker) { return game.Int((sticker.*key)()) == 0; });
  return marked;
}

// The mean of its red, green and blue, from 0 to 255.
int Lightness(const std::vector<std::uint8_t>& pixels, Vec2 at, int width = 720) {
  // Pixels lie row by row with four bytes each. With the default width, {10, 2} starts at byte 4 *
  // (2 * 720 + 10) = 5800. The fourth byte is left out of the mean.
  const std::uint8_t* pixel = &pixels.at(4 * (static_cast<int>(at.y) * width + static_cast<int>(at.x)));
  return (pixel[0] + pixel[1] + pixel[2]) / 3;
}

// The picture of a page's mark on that object, or in the title.
std::string MarkOn(Game& game, std::string_view object) {
  const Object* on = game.GetEngine().CurrentScene().Root().Find(object);
  // The title's icon hangs beside it under the same parent, not below the title itself, so the
  // search has to begin one level up.
  if (object == "album.title") on = on->Parent();
  const Object* mark = on->Find("icon");
  return mark ? mark->Get<Image>()->Path() : "none";
}

// The wait after the drop gives the sticker time to settle before the caller reads the save or
// drags the next one.
void StickInto(Game& game, int slot) {
  game.Drag("album.waiting", fmt::format("album.slot{}", slot)).Wait(0.6);
}

TEST(Stickers, APackIsDrawnAndStuckAndLeavingPaysForEachSticker) {
  Game game({{"Stickers_Won", 3}});
  OpenAlbum(game).Tap("draw.open");
  // Opening takes the first draw off the count at once, 3 to 2. The other two follow without a
  // further tap.
  EXPECT_EQ(game.Int("Stickers_Won"), 2);
  game.Wait(2.1);
  EXPECT_EQ(game.TextOf("draw.count"), "1");
  game.Wait(4.6);
  EXPECT_EQ(game.Int("Stickers_Won"), 0);

  const std::vector<Sticker> won = Marked(game, &Sticker::StateKey);
  // The save began without any sticker, so each marked one was drawn here. Three of them also
  // means that no draw repeated another.
  ASSERT_EQ(won.size(), 3);
  // Read before the first sticker is stuck, so that the later difference holds the whole gain: 3
  // stickers at 2 points each make 6.
  const int points = game.Int("BarLevel");
  for (const Sticker sticker : won) {
    StickInto(game, sticker.number);
    // Nothing turns the page by hand: dragging the waiting sticker must itself bring up the page
    // of its album.
    EXPECT_EQ(game.TextOf("album.index"), fmt::format("{}/20", sticker.album));
    EXPECT_EQ(game.Int(sticker.StateKey()), stuck);
    EXPECT_TRUE(game.Shows(fmt::format("album.stuck{}", sticker.number)));
  }
  EXPECT_FALSE(game.Shows("album.waiting"));
  game.Tap("album.back");
  EXPECT_EQ(game.Int("BarLevel"), points + 6);
  EXPECT_TRUE(game.CanReach("room.shop"));
}

TEST(Stickers, OneDroppedOnAnotherSlotGoesBackWithItsHint) {
  Game game({{"Album3_Notifs_Sticker7", waiting}});
  const Vec2 holder = OpenAlbum(game).Locate("album.waiting");
  // Press and Slide leave the sticker held over slot 8, one beside its own, so the hint can be
  // checked before the drop as well as after it.
  game.Press("album.waiting").Slide("album.slot8", 0.3);
  EXPECT_FALSE(game.Shows("album.hint"));
  game.Release().Wait(1);
  EXPECT_EQ(game.Int("Album3_Notifs_Sticker7"), waiting);
  EXPECT_EQ(game.Locate("album.waiting"), holder);
  EXPECT_TRUE(game.Shows("album.hint"));
}

TEST(Stickers, AWaitingStickerBearsTheMarkOfItsPageWhichItTurnsTo) {
  Game game({{"Album5_Notifs_Sticker2", waiting}});
  OpenAlbum(game);
  // The album does not open at page 5, so the two marks differ at first. The press alone, without
  // a drag, turns the page and makes them equal.
  EXPECT_NE(MarkOn(game, "album.waiting"), MarkOn(game, "album.title"));
  game.Press("album.waiting");
  EXPECT_EQ(game.TextOf("album.index"), "5/20");
  EXPECT_EQ(MarkOn(game, "album.waiting"), MarkOn(game, "album.title"));
  game.Release();
}

TEST(Stickers, AnEmptySlotShowsTheShapeOfItsStickerPlainly) {
  Game game;
  // The frog's shape covers the middle of its slot and leaves the corners of the plate.
  const Vec2 slot = OpenAlbum(game).Locate("album.slot3");
  const std::vector<std::uint8_t> pixels = game.Pixels();
  // The centre of the slot is compared with a point 56 pixels right and down of it. The shape must
  // be more than 40 levels darker than the plate to count as plain to see.
  EXPECT_GT(Lightness(pixels, slot + Vec2{56, 56}) - Lightness(pixels, slot), 40);
}

TEST(Stickers, WhileThePetSleepsTheExperienceWaitsForALaterExit) {
  Game game({{"Album1_Notifs_Sticker1", waiting},
             {"Character_IsSleeping", 1},
             {"Character_BarEnergy", 0.2f},
             {"Character_EnergyDiff", 0.2f}});
  StickInto(OpenAlbum(game), 1);
  const int asleep = game.Int("BarLevel");
  // Leaving while the pet sleeps must not change the level. The 2 points for the stuck sticker
  // stay owed.
  EXPECT_EQ(game.Tap("album.back").Int("BarLevel"), asleep);
  game.Tap("room.bedroom").Wait(1).Tap("bedroom.lamp").Wait(3);
  // Read again after waking, so that any change up to here stays out of the comparison. The second
  // visit sticks nothing, hence its 2 points are those owed from the first.
  const int points = game.Int("BarLevel");
  OpenAlbum(game).Tap("album.back");
  EXPECT_EQ(game.Int("BarLevel"), points + 2);
}

TEST(Stickers, TheLastOfAnAlbumPaysOnceAndItsMissionRewardCanBeWorn) {
  Game game(WithAlbumStuck(4, {{"Album4_Notifs_Sticker12", waiting}, {"Diamonds", 0}}));
  // Sticking the one sticker left completes the album: the mission is set and the diamonds go from
  // 0 to 10 before the reward panel appears.
  StickInto(OpenAlbum(game), 12);
  EXPECT_EQ(game.Int("Mission4"), 1);
  EXPECT_EQ(game.Int("Diamonds"), 10);
  EXPECT_FALSE(game.Shows("missionDone")) << "it waits for the cheer";
  game.Wait(3).Tap("missionDone.show").Wait(1.5).Tap("item.buy").Wait(1);
  EXPECT_EQ(game.Int("Character_Custom_CostumesInit"), 20);

  // A restart with no time away shows that the completion was saved. Three turns lead from page 1
  // to page 4, and the diamonds stay at 10 because a finished album does not pay again.
  game.Relaunch(0);
  OpenAlbum(game).Tap("album.next").Tap("album.next").Tap("album.next");
  EXPECT_TRUE(game.Shows("album.complete"));
  EXPECT_EQ(game.Int("Diamonds"), 10);
}

TEST(Stickers, AFullPageIsNotPaidWhileDrawsArePending) {
  // With no draws pending the full page pays its bonus, with two pending it does not.
  for (auto [pending, paid] : {std::pair{0, 1}, {2, 0}}) {
    Game game(WithAlbumStuck(20, {{"Stickers_Won", pending}}));
    OpenAlbum(game);
    // Pending draws put the draw panel in front of the album, which must be closed before the page
    // can be turned.
    if (pending > 0) game.Tap("draw.back");
    // The pages form a ring: one step back from page 1 shows page 20.
    game.Tap("album.previous");
    EXPECT_EQ(game.Int("Album20_Bonus"), paid) << pending;
  }
}

TEST(Stickers, EveryPageHasItsPicturesAndLetsGoOfThem) {
  Game game;
  OpenAlbum(game);
  const int objects = game.ObjectCount();
  for (int page = 1; page <= 20; ++page) {
    EXPECT_EQ(game.TextOf("album.index"), fmt::format("{}/20", page));
    game.Tap("album.next");
  }
  // Twenty turns come round to page 1 again. After a second for the old page to go, the object
  // count must equal the first one, or each turn would leave objects behind.
  EXPECT_EQ(game.Wait(1).TextOf("album.index"), "1/20");
  EXPECT_EQ(game.ObjectCount(), objects);
}

TEST(StickerDraw, ADuplicatePaysCoinsAndStaysStuck) {
  Keys keys{{"Stickers_Won", 1}, {"Coins", 0}};
  // Each round hands the keys gathered so far back in, until all 20 albums are stuck and any draw
  // has to be a duplicate.
  for (int album = 1; album <= 20; ++album) keys = WithAlbumStuck(album, keys);
  Game game(keys);
  OpenAlbum(game).Tap("draw.open");
  EXPECT_EQ(game.TextOf("draw.rarity"), "Got it already");
  EXPECT_EQ(game.Int("Coins"), 6);
  const std::vector<Sticker> copied = Marked(game, &Sticker::CopiesKey);
  ASSERT_EQ(copied.size(), 1);
  EXPECT_EQ(game.Int(copied[0].StateKey()), stuck);
}

TEST(StickerDraw, SilverIsFiveTimesAndGoldTenTimesAsRare) {
  const AlbumList albums(Data::Load(ZIB_SOURCE_DIR "/assets/data/album.json"));
  // The fixed seed makes the counts the same on each run, so the tolerances cannot fail by chance.
  Random random(1);
  // Counts are pooled by number over all albums and kept as doubles, so that the ratios are not
  // cut to whole numbers.
  std::map<int, double> byNumber;
  for (int k = 0; k < 200'000; ++k) ++byNumber[albums.Draw(random).number];
  EXPECT_NEAR(byNumber[1] / byNumber[9], 5, 0.3);
  EXPECT_NEAR(byNumber[1] / byNumber[12], 10, 0.7);
}

TEST(StickerDraw, EveryStickerHasANameOfItsOwnInEveryLanguage) {
  const AlbumList albums(Data::Load(ZIB_SOURCE_DIR "/assets/data/album.json"));
  for (const auto& language : std::filesystem::directory_iterator(ZIB_SOURCE_DIR "/assets/locale")) {
    const auto names = nlohmann::json::parse(std::ifstream(language.path() / "stickers.json"));
    // Begun anew for each language: names must differ within one language, while two languages may
    // share a name.
    std::set<std::string> named;
    for (const Sticker sticker : albums.stickers) {
      const auto name = names.find(sticker.Name());
      // Has to end the test, since the next check reads through the iterator.
      ASSERT_NE(name, names.end()) << language.path().filename() << " lacks " << sticker.Name();
      EXPECT_TRUE(named.insert(*name).second)
          << language.path().filename() << " gives two stickers " << *name;
    }
  }
}

TEST(StickerDraw, DrawsAddedMeanwhileAreKeptAndStoppingLeavesTheRestPending) {
  Game game({{"Stickers_Won", 3}});
  OpenAlbum(game).Tap("draw.open").Wait(1);
  game.Find<StickerDraw>().PurchaseStickers(10);
  // One of the three is already drawn, so 2 + 10 = 12. A second chain would have taken another at
  // once and left 11.
  EXPECT_EQ(game.Int("Stickers_Won"), 12) << "no second chain";
  game.Wait(2).Tap("draw.back").Wait(5);
  // The running chain took one more before the panel was closed. Five seconds later the count is
  // still 11, so closing stopped it.
  EXPECT_EQ(game.Int("Stickers_Won"), 11);
  EXPECT_EQ(game.TextOf("album.pending"), "11");
  EXPECT_TRUE(game.CanReach("album.waiting"));
  game.Tap("album.packs").Wait(0.5).Tap("draw.open");
  EXPECT_EQ(game.Int("Stickers_Won"), 10);
}

TEST(StickerDraw, APackIsBoughtWithDiamondsAndDrawnAtOnce) {
  Game game({{"Diamonds", 7}});
  OpenAlbum(game).Tap("album.packs").Wait(0.6).Tap("stickers.pack2");
  // 7 diamonds do not pay for the second pack, and the refused tap costs nothing. The first pack
  // takes 5 and leaves 2.
  EXPECT_EQ(game.Int("Diamonds"), 7);
  game.Tap("stickers.pack1");
  EXPECT_EQ(game.Int("Diamonds"), 2);
  // The pack adds five draws and the first is taken at once, which leaves 4.
  EXPECT_EQ(game.Int("Stickers_Won"), 4);
  EXPECT_TRUE(game.Wait(11).Shows("stickers.pack1.notEnough"));
  EXPECT_TRUE(game.Tap("stickers.close").Wait(0.5).CanReach("album.waiting"));
}

TEST(StickerDraw, DrawsBelowNoneInTheSaveAreNoneAndAPackBoughtThereIsDrawn) {
  Game game({{"Stickers_Won", -7}, {"Diamonds", 7}});
  // The negative count is raised to 0 on loading. Were it kept, the pack would give -7 + 5 - 1 =
  // -3 and its draws would stay out of reach.
  EXPECT_EQ(game.Int("Stickers_Won"), 0);
  OpenAlbum(game).Tap("album.packs").Wait(0.6).Tap("stickers.pack1");
  EXPECT_EQ(game.Int("Diamonds"), 2);
  EXPECT_EQ(game.Int("Stickers_Won"), 4);
  EXPECT_EQ(Marked(game, &Sticker::StateKey).size(), 1);
}

TEST(StickerExchange, SellsItsSavedOfferWhileTheCoinsLast) {
  Game game({{"Coins", 120},
             {"StickersChanged_IsInit", 1},
             {"Album2_Change_Sticker3", 1},
             {"Album5_Change_Sticker1", 1},
             {"Album5_Notifs_Sticker1", stuck},
             {"Album9_Change_Sticker12", 1}});
  OpenAlbum(game).Tap("album.exchange").Wait(0.6);
  EXPECT_EQ(game.TextOf("exchange.name"), "Palm tree");
  EXPECT_EQ(game.Tap("exchange.previous").TextOf("exchange.name"), "Tractor");
  game.Tap("exchange.close").Wait(0.5).Tap("album.exchange").Wait(0.6);
  // Closing and reopening the exchange must neither renew nor lose the three saved offers.
  EXPECT_EQ(std::ranges::count_if(game.Find<StickerExchange>().Offers(), &std::optional<Sticker>::has_value),
            3);

  game.Tap("exchange.buy").Tap("exchange.buy");
  EXPECT_TRUE(game.Shows("exchange.noCoins"));
  game.Tap("exchange.buy");
  // The two purchases cost 100 together, so 120 coins become 20 and the third tap buys nothing.
  EXPECT_EQ(game.Int("Coins"), 20);
  EXPECT_EQ(Marked(game, &Sticker::OfferKey), (std::vector<Sticker>{{9, 12}}));
  // Buying a sticker that is already stuck must not set it back to waiting. The purchase is
  // counted under a key of its own.
  EXPECT_EQ(game.Int("Album5_Notifs_Sticker1"), stuck);
  EXPECT_EQ(game.Int("Album5_Sticker1"), 1);
  game.Tap("exchange.close").Wait(0.6);
  StickInto(game, 3);
  EXPECT_EQ(game.Int("Album2_Notifs_Sticker3"), stuck);
}

TEST(StickerExchange, SoldOutItWaitsForItsCountdownWhichSparesTheWaitingSticker) {
  Game game({{"StickersChanged_IsInit", 1},
             {"Album2_Change_Sticker3", 1},
             {"Album1_Notifs_Sticker1", waiting},
             {"Stickers_Timer", 10}});
  OpenAlbum(game).Tap("album.exchange").Wait(0.6).Tap("exchange.buy");
  EXPECT_TRUE(game.Shows("exchange.soldOut"));
  // The waits up to here add up to at least 11.7 seconds, past the 10 on the countdown, so a new
  // offer is on sale.
  EXPECT_TRUE(game.Wait(8).CanReach("exchange.buy"));
  // 8999 seconds, one below the full countdown of 9000.
  EXPECT_EQ(game.TextOf("exchange.timer"), "02:29:59");
  EXPECT_TRUE(game.Shows("album.waiting"));
}

TEST(StickerExchange, TimeAwayRenewsAnOfferThatWasNeverOpened) {
  Game game({{"StickersChanged_IsInit", 1}, {"Album2_Change_Sticker3", 1}, {"Stickers_Timer", 100}});
  game.Relaunch(500).Wait(0.5);
  // 500 seconds away outlast the 100 left. The new countdown starts in full: the other 400 seconds
  // are not taken off it.
  EXPECT_EQ(game.Int("Stickers_Timer"), 9000);
  EXPECT_EQ(game.Int("Album2_Change_Sticker3"), 0);
  EXPECT_EQ(Marked(game, &Sticker::OfferKey).size(), 5);
}

TEST(StickerExchange, ItsCountdownRunsInTheBackgroundAndRenewsTheOfferThere) {
  Game game({{"StickersChanged_IsInit", 1}, {"Album2_Change_Sticker3", 1}, {"Stickers_Timer", 1000}});
  game.Wait(1.5).Background(300);
  // The second and a half in front and the 300 in the background both count, which leaves about
  // 698. That is not yet enough to renew the offer, but the next 900 are.
  EXPECT_NEAR(game.Int("Stickers_Timer"), 1000 - 302, 1);
  EXPECT_EQ(game.Int("Album2_Change_Sticker3"), 1);
  game.Background(900).Wait(0.5);
  EXPECT_EQ(game.Int("Stickers_Timer"), 9000);
  EXPECT_EQ(game.Int("Album2_Change_Sticker3"), 0);
  EXPECT_EQ(Marked(game, &Sticker::OfferKey).size(), 5);
}

TEST(Stickers, TheLevelPanelAndTheCityLeadToTheAlbum) {
  Game game({{"BarLevel", 150}});
  game.Wait(9).Tap("bonus.stickers").Wait(1);
  EXPECT_EQ(game.TextOf("draw.count"), "5");
  game.Tap("draw.back").Tap("album.back").Wait(1).Tap("room.city").Wait(1).Tap("city.album").Wait(1);
  game.Tap("draw.back").Tap("album.back").Wait(1);
  // Closing the album leads back to where it was opened from, here the city and not the room.
  EXPECT_TRUE(game.CanReach("city.album"));
}

}  // namespace
}  // namespace zib
