/*
 * Plays the photo studio through its named controls and checks what the player would see, what is
 * saved and what is paid. A test starts a `Game` from some saved keys, waits for the scene, taps
 * its way to the studio and then reads keys, texts or pixels. Where a picture matters, `CountNear`
 * counts pixels near the pet's or the shutter's colour, so the tests need no reference images.
 */
#include <SDL_image.h>
#include <fmt/core.h>

#include "album/photo/PhotoManager.h"
#include "support/Files.h"
#include "support/Game.h"

namespace zib {
namespace {

using Keys = Playtest::Keys;

constexpr Color skin = Color::Hex(0x6fdcc8);
constexpr Color shutterRed = Color::Hex(0xff5d73);

// For the test of the poses, which are offered with `dirtyTeeth` and not with `cleanTeeth`.
const Keys cleanTeeth{
    {"UpperTeethDirt_Time", 0.f}, {"LowerTeethDirt_Time", 0.f}, {"TeethLaserDirt_Time", 0.f}};
const Keys dirtyTeeth{{"UpperTeethDirt_Time", 40000.f}};

// The pixels of a box of the screen that are near a colour.
int CountNear(const std::vector<std::uint8_t>& rgba, int width, const Rect& box, Color color) {
  // `rgba` holds four bytes a pixel in rows of `width` without gaps, and the box must lie inside
  // the picture. The far edges are left out, so a box of 100 by 100 covers 10000 pixels.
  int count = 0;
  for (int y = RoundToInt(box.min.y); y < RoundToInt(box.max.y); ++y) {
    for (int x = RoundToInt(box.min.x); x < RoundToInt(box.max.x); ++x) {
      const std::uint8_t* pixel = &rgba[4 * (static_cast<std::size_t>(y) * width + x)];
      const float distance = std::abs(pixel[0] / 255.f - color.r) + std::abs(pixel[1] / 255.f - color.g) +
                             std::abs(pixel[2] / 255.f - color.b);
      // The differences of the three channels are added up, so together they may reach 63 of 255
      // steps. Alpha is ignored.
      count += distance < 0.25f;
    }
  }
  return count;
}

// A file that cannot be read gives an empty vector, which then fails the comparison with the
// photo. The conversion puts the bytes in the order of the game's own pixels, whatever format the
// PNG has.
std::vector<std::uint8_t> ReadPng(const std::filesystem::path& file) {
  SDL_Surface* read = IMG_Load(file.c_str());
  if (!read) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
  const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
  std::vector<std::uint8_t> pixels(bytes, bytes + static_cast<std::ptrdiff_t>(rgba->pitch) * rgba->h);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(read);
  return pixels;
}

PhotoManager& Studio(Game& game) { return game.Find<PhotoManager>(); }

TEST(Photo, AFreePhotoHoldsThePetWithoutTheControlsAndItsFileIsShared) {
  Game game({{"Diamonds", 0}});
  game.Wait(1).Tap("room.photo").Wait(0.5);
  const Rect pet{{220, 700}, {500, 960}};
  const Rect shutter = Rect::Around(game.Locate("photo.shutter"), Vec2{100});
  // Shows that box and colour do find the shutter; without this, the zero counted in the photo
  // below would prove nothing.
  ASSERT_GT(CountNear(game.Pixels(), 720, shutter, shutterRed), 2000) << "the shutter is on screen";

  game.Tap("photo.shutter").Wait(0.5);
  ASSERT_TRUE(game.Shows("photo.print"));
  // The photo is 720 wide like the screen, so the same boxes apply to both.
  const std::vector<std::uint8_t>& photo = Studio(game).Photo()->pixels;
  EXPECT_GT(CountNear(photo, 720, pet, skin), 5000);
  EXPECT_EQ(CountNear(photo, 720, shutter, shutterRed), 0);
  EXPECT_EQ(game.Int("photographer"), 1);

  game.Tap("photo.share");
  const std::vector<std::string> shared = game.Events("share");
  ASSERT_EQ(shared.size(), 1);
  // The event carries the path of the saved file. PNG loses nothing, so the pixels must match
  // exactly.
  EXPECT_EQ(ReadPng(shared[0]), photo);
  EXPECT_EQ(game.TextOf("photo.saved"), "Saved in Pictures: Zib.png");
  EXPECT_EQ(game.Int("Diamonds"), 4) << "2, doubled";
  EXPECT_FALSE(game.Shows("photo.shareReward"));

  // Sharing the same photo again writes a second file under a new name and leaves the diamonds at
  // 4.
  game.Tap("photo.share");
  EXPECT_EQ(game.TextOf("photo.saved"), "Saved in Pictures: Zib 2.png");
  EXPECT_EQ(game.Int("Diamonds"), 4) << "the reward is paid once";
}

// After the failure the reward is still on offer and the share is not counted. The second tap, on
// the same photo, pays the full 4.
TEST(Photo, AFailedSaveSaysSoAndPaysNothingUntilOneWorks) {
  Game game({{"Diamonds", 0}});
  game.outside.canSavePictures = false;
  game.Wait(1).Tap("room.photo").Wait(0.5).Tap("photo.shutter").Wait(0.5).Tap("photo.share");
  EXPECT_EQ(game.TextOf("photo.saved"), "Oh no! The photo could not be saved.");
  EXPECT_EQ(game.Int("Diamonds"), 0);
  EXPECT_TRUE(game.Shows("photo.shareReward"));
  EXPECT_EQ(game.Int("Facebook_Share"), 0);

  game.outside.canSavePictures = true;
  game.Tap("photo.share");
  EXPECT_EQ(game.Int("Diamonds"), 4);
  EXPECT_EQ(game.Int("Facebook_Share"), 1);
}

// A shot costs 50: 30 coins buy none, and 120 leave 70.
TEST(Photo, TheCityStudioSellsAShotAndTakesNoPhotoWithoutOne) {
  Game game({{"Coins", 30}, {"Character_BarJoy", 0.5f}});
  game.Wait(1).Tap("room.city").Wait(1).Tap("city.photo").Wait(0.5);
  EXPECT_TRUE(game.Shows("photo.noCoins"));
  game.Tap("photo.buy");
  EXPECT_FALSE(game.CanReach("photo.shutter"));
  // Asks the studio directly, past the shutter that cannot be reached, so the refusal has to come
  // from the studio itself.
  EXPECT_FALSE(Studio(game).Screehshot());
  EXPECT_EQ(game.Int("Coins"), 30);
  EXPECT_EQ(game.Int("Photo_Shot"), 0);
  EXPECT_FALSE(game.Shows("photo.print"));

  game.Relaunch(0, {{"Coins", 120}});
  game.Wait(1).Tap("room.city").Wait(1).Tap("city.photo").Wait(0.5);
  game.Tap("photo.buy");
  EXPECT_EQ(game.Int("Coins"), 70);
  EXPECT_EQ(game.Int("Photo_Shot"), 1);
  EXPECT_FALSE(game.Shows("photo.shotMenu"));
  const float joy = game.GetApp().GetPetState().needs.joyNow;
  game.Tap("photo.shutter").Wait(0.5);
  EXPECT_EQ(game.Int("Photo_Shot"), 0);
  // A photo in the city raises joy by 0.3. The margin leaves room for what time alone does to it
  // during the wait.
  EXPECT_NEAR(game.GetApp().GetPetState().needs.joyNow, joy + 0.3f, 0.02f);
  game.Tap("photo.printBack");
  EXPECT_TRUE(game.Shows("photo.shotMenu")) << "the next photo takes another shot";

  constexpr double videoTime = 6;
  // The video gives a shot and leaves the coins at 70.
  game.Tap("photo.video").Wait(videoTime);
  EXPECT_EQ(game.Int("Photo_Shot"), 1);
  EXPECT_EQ(game.Int("Coins"), 70);
  EXPECT_TRUE(game.CanReach("photo.shutter"));
}

// The counterpart of the city: the shot is used up here too, but joy stays where it was.
TEST(Photo, TheFreeStudioUsesUpAShotHeldAndLeavesJoyAlone) {
  Game game({{"Photo_Shot", 1}, {"Character_BarJoy", 0.5f}});
  game.Wait(1).Tap("room.photo").Wait(0.5);
  const float joy = game.GetApp().GetPetState().needs.joyNow;
  game.Tap("photo.shutter").Wait(0.5);
  EXPECT_EQ(game.Int("Photo_Shot"), 0);
  EXPECT_NEAR(game.GetApp().GetPetState().needs.joyNow, joy, 0.02f);
}

TEST(Photo, BackdropsAndPropsReplaceEachOtherAndLeavingBringsTheRoomBack) {
  Game game;
  game.Wait(1).Tap("room.photo").Wait(0.5);
  EXPECT_FALSE(game.Shows("Left_1")) << "the pet stands alone";
  PhotoManager& studio = Studio(game);
  // Backdrop 6 is shown as `Bg_1` and 12 as `Bg_7`. Such a backdrop takes the place of the sky,
  // while number 2 below brings a sky, a ground and a carpet of its own.
  studio.CreateBg(6);
  EXPECT_TRUE(game.Wait(0.1).Shows("Bg_1"));
  EXPECT_FALSE(game.Shows("Sky_1"));
  studio.CreateBg(12);
  EXPECT_FALSE(game.Wait(0.1).Shows("Bg_1"));
  EXPECT_TRUE(game.Shows("Bg_7"));
  EXPECT_TRUE(game.Shows("Carpet_2"));
  game.Tap("photo.backdrop2").Wait(0.1);
  EXPECT_FALSE(game.Shows("Bg_7"));
  for (const std::string_view item : {"Carpet_5", "Ground_6", "Sky_3"}) EXPECT_TRUE(game.Shows(item)) << item;

  // The second prop takes the place of the first instead of joining it.
  game.Tap("photo.propsTab").Tap("photo.prop3").Tap("photo.prop1").Wait(0.1);
  EXPECT_FALSE(game.Shows("Sticker_3"));
  EXPECT_TRUE(game.Shows("Sticker_1"));

  game.Tap("photo.back").Wait(0.5);
  EXPECT_FALSE(game.Shows("Sticker_1"));
  // The room's own set is back, with the two side pieces that were hidden in the studio.
  for (const std::string_view item : {"Carpet_1", "Ground_1", "Sky_1", "Left_1", "Right_1"})
    EXPECT_TRUE(game.Shows(item)) << item;
}

Rect BoxOf(Game& game, std::string_view control) {
  // Looks among the controls that can be reached now. A missing one is reported as a failure, and
  // the test goes on with an empty box.
  for (const Playtest::Control& reached : game.Controls()) {
    if (reached.name == control) return reached.box;
  }
  ADD_FAILURE() << control << " is out of reach";
  return {};
}

TEST(Photo, TheToolsLeaveTheWholePetInSightAndTheViewfinderGoesAroundIt) {
  // Two stages of growth in the free studio, then the later one in the city, where 0 coins leave
  // the player without a shot.
  for (const auto& [grown, fromTheCity] : {std::pair{1, false}, {9, false}, {9, true}}) {
    Game game({{"Character_Grow", grown}, {"Coins", 0}});
    fromTheCity ? game.Wait(1).Tap("room.city").Wait(1).Tap("city.photo") : game.Wait(1).Tap("room.photo");
    game.Wait(1);
    const Rect head = BoxOf(game, "pet.head");
    const Rect left = BoxOf(game, "pet.footLeft");
    const Rect right = BoxOf(game, "pet.footRight");
    const Vec2 topLeft = game.Locate("photo.corner1");
    const Vec2 bottomRight = game.Locate("photo.corner3");
    const std::string seen = fmt::format("stage {}{}", grown, fromTheCity ? ", without a shot" : "");
    EXPECT_LT(topLeft.x, head.min.x) << seen;
    // Screen coordinates grow downwards, so above the head means a smaller y.
    EXPECT_LT(topLeft.y, head.min.y) << seen;
    EXPECT_GT(bottomRight.x, right.max.x) << seen;
    // A foot's touch is larger than the foot.
    EXPECT_GT(bottomRight.y, std::max(left.Center().y, right.Center().y)) << seen;
  }
}

TEST(Photo, ThePrintShowsThePetLargeOnAShortAndOnATallScreen) {
  // The two screens differ in width as well as in proportion, so `CountNear` gets `size.x` as the
  // row length and not a fixed 720.
  for (const glm::ivec2 size : {glm::ivec2{720, 1280}, {540, 1260}}) {
    Game game({}, {.size = size});
    game.Wait(1).Tap("room.photo").Wait(1);
    const Rect screen{{0, 0}, Vec2(size)};
    const int live = CountNear(game.Pixels(), size.x, screen, skin);
    game.Tap("photo.shutter").Wait(1);
    const int printed = CountNear(game.Pixels(), size.x, screen, skin);
    // Measured against the live view on the same screen: if the pet covers 100000 pixels there,
    // the print must show more than 45000.
    EXPECT_GT(printed, live * 0.45f) << size.x << "x" << size.y;
  }
}

TEST(Photo, PosesAreOfferedOnlyWhileThePetWouldTakeThem) {
  for (const auto& [keys, offered] : {std::pair{dirtyTeeth, true}, {cleanTeeth, false}}) {
    Game game(keys);
    game.Wait(1).Tap("room.photo").Wait(0.5);
    EXPECT_EQ(game.CanReach("photo.posesTab"), offered);
    if (!offered) continue;
    game.Tap("photo.posesTab").Tap("photo.pose3");
    // The pose sets a mode of the pet that outlives the tap, so leaving the studio has to end it.
    EXPECT_TRUE(game.GetApp().GetPetState().modes.isSelfie);
    game.Tap("photo.back");
    EXPECT_FALSE(game.GetApp().GetPetState().modes.isSelfie);
  }
}

// Three photos pay 10 points and not 30. Points and mission are both settled on the way out, so
// `Mission16` is still 0 after the last shot.
TEST(Photo, ManyPhotosPayTenPointsOnceAtTheExitAndTheFirstCompletesItsMission) {
  Game game;
  game.Wait(1).Tap("room.photo").Wait(0.5);
  const int points = game.Int("BarLevel");
  for (int shot = 0; shot < 3; ++shot) game.Tap("photo.shutter").Wait(0.5).Tap("photo.again");
  EXPECT_EQ(game.Int("Mission16"), 0) << "nothing calls the player away from the studio";
  game.Tap("photo.back");
  EXPECT_EQ(game.Int("BarLevel"), points + 10);
  EXPECT_EQ(game.Int("Mission16"), 1);
}

// `Mission16` starts at 1, the value it has once completed, so this photo is not the one that
// completes it.
TEST(Photo, AsleepThePetIsPhotographedAndItsPointsWaitForALaterExit) {
  Game game({{"Character_IsSleeping", 1},
             {"Character_BarEnergy", 0.2f},
             {"Character_EnergyDiff", 0.2f},
             {"Mission16", 1}});
  game.Wait(1).Tap("room.photo").Wait(0.5);
  EXPECT_TRUE(game.Shows("pet"));
  EXPECT_FALSE(game.CanReach("photo.posesTab"));
  const int points = game.Int("BarLevel");
  game.Tap("photo.shutter").Wait(0.5).Tap("photo.printBack").Tap("photo.back");
  // Leaving while the pet sleeps pays nothing yet.
  EXPECT_EQ(game.Int("BarLevel"), points);
  game.Tap("room.bedroom").Wait(1).Tap("bedroom.lamp").Wait(3).Tap("room.living").Wait(1);
  // Counted anew once the pet is awake, so points gained on the way do not mix with the ten.
  const int awake = game.Int("BarLevel");
  // No photo is taken on this visit, so the 10 points at its exit are those of the earlier one.
  game.Tap("room.photo").Wait(0.5).Tap("photo.back");
  EXPECT_EQ(game.Int("BarLevel"), awake + 10);
}

}  // namespace
}  // namespace zib
