/*
 * Triggers effects and voice lines in a running game and checks which clips start. Heard empties
 * the event journal, runs an action and returns the sounds it caused, so what played earlier does
 * not count. The tests cover the range of clips, the odds of a bubble, the pitch of the voice and
 * the saved sound switch.
 */
#include "shell/Sound.h"
#include "shell/VoiceManager.h"
#include "support/Game.h"

namespace zib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The sounds that `act` starts.
std::vector<std::string> Heard(Game& game, const std::function<void()>& act) {
  game.Events("sound");
  act();
  return game.Events("sound");
}

TEST(Sounds, EveryEffectAndEveryActInItsRangeHasAClipOfItsOwn) {
  using S = Sound;
  using V = VoiceManager;
  Game game;
  Sound& sound = game.Find<Sound>();
  VoiceManager& voice = game.Find<VoiceManager>();
  const auto heard = Heard(game, [&] {
    // Vacuum is called twice, yet fourteen sounds are expected of these fifteen calls.
    for (const auto effect : {&S::Gift, &S::Brush, &S::TeethDirt, &S::SpecialOffer, &S::Level, &S::Bonus,
                              &S::IAPPurchase, &S::IAPCancel, &S::Reward, &S::Wheel, &S::BabyOrGrow,
                              &S::SpinWheel, &S::Shower, &S::Vacuum, &S::Vacuum})
      (sound.*effect)();
    for (const auto act : {&V::Potion, &V::Gift, &V::Foot, &V::Teeth, &V::Ear, &V::BabyOrGrow})
      (voice.*act)();
    for (const auto act : {&V::Ko, &V::Room, &V::Dressing, &V::Sleep, &V::Hungry, &V::WakeUp, &V::Eat,
                           &V::Full, &V::ShowerEnd, &V::Head, &V::Hip}) {
      // Runs past the range of most acts on purpose: eleven acts times six numbers make 66 calls,
      // of which just the 34 in variants may sound.
      for (int random = 0; random <= 5; ++random) (voice.*act)(random);
    }
  });
  constexpr int effects = 14, plainActs = 6, variants = 8 * 3 + 2 * 4 + 2;
  EXPECT_EQ(heard.size(), effects + plainActs + variants);
  // A set drops duplicates, so equal sizes mean that no clip played twice.
  EXPECT_EQ(std::set(heard.begin(), heard.end()).size(), heard.size());
}

TEST(Sounds, OneBubbleInFourPopsWithAnyOfThreeClips) {
  Game game;
  Sound& sound = game.Find<Sound>();
  const auto heard = Heard(game, [&] {
    for (int contact = 0; contact < 2400; ++contact) sound.Bubble();
  });
  for (const auto* const clip : {"Sound/bubble1", "Sound/bubble2", "Sound/bubble3"})
    EXPECT_NEAR(std::ranges::count(heard, clip), 200, 60) << clip;
}

TEST(Sounds, TheVoiceDeepensWithGrowthAndIsSilentWhileItsSourceIsOff) {
  Game game;
  VoiceManager& voice = game.Find<VoiceManager>();
  AudioSource& source = *voice.GetObject().Get<AudioSource>();
  EXPECT_FLOAT_EQ(source.sound.pitch, 1.1f);
  for (const auto& [stage, pitch] :
       {std::pair{9, 0.9f}, {10, 1.1f}, {11, 0.9f}, {4, 1.025f}, {0, 1.025f}, {12, 1.025f}}) {
    game.Prefs().SetInt("Character_Grow", stage);
    // The new stage reaches the source through this call, so the preference has to be set first.
    voice.Pitch();
    EXPECT_FLOAT_EQ(source.sound.pitch, pitch) << stage;
  }
  // Leaves a known clip on the source: the muted Gift must neither sound nor replace it.
  voice.Sleep(4);
  source.SetEnabled(false);
  EXPECT_THAT(Heard(game, [&] { voice.Gift(); }), IsEmpty());
  EXPECT_EQ(source.clip, "Voice/sleep4");
}

TEST(Options, TheSoundSwitchSilencesTheGameAcrossLaunches) {
  Game game;
  // Looks Sound up at each call, so no reference from before Relaunch is used after it.
  const auto gift = [&] { game.Find<Sound>().Gift(); };
  game.Tap("top.options").Wait(1).Tap("options.sound");
  EXPECT_THAT(Heard(game, gift), IsEmpty());
  game.Relaunch(0);
  EXPECT_THAT(Heard(game, gift), IsEmpty());
  EXPECT_FALSE(game.Tap("top.options").Wait(1).CanReach("top.options"));
  // Switching sound back on is itself heard, so the mute must end before the tap's own pop.
  EXPECT_THAT(Heard(game, [&] { game.Tap("options.sound"); }), testing::Contains("Ui/pop"));
  EXPECT_EQ(game.Int("Mute"), 0);
  EXPECT_THAT(Heard(game, gift), ElementsAre("Sound/gift"));
  EXPECT_TRUE(game.Tap("options.close").CanReach("top.options"));
}

}  // namespace
}  // namespace zib
