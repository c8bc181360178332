/*
 * Plays sounds by path and checks how many frames they last and which plays raise the played
 * signal. The fixture turns that signal into notes, and Noted() hands them over and starts afresh.
 */
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace zib {
namespace {

class Sounding : public EngineTest {
 protected:
  Sounding() {
    engine.audio.played.Connect([this](std::string_view path) { Note(path); });
  }

  int FramesOf(const SoundDef& def) {
    int frames = 0;
    // A looping def would never leave this loop.
    for (const auto voice = engine.audio.Play("Ui/interlude", def); engine.audio.IsPlaying(voice); ++frames)
      Frame();
    return frames;
  }
};

TEST_F(Sounding, PitchShortensASoundAndTheGlobalPauseLetsItRunUnheard) {
  const int frames = FramesOf({});
  EXPECT_GT(frames, 100);
  EXPECT_EQ(Noted(), "Ui/interlude");
  engine.audio.SetPaused(true);
  EXPECT_NEAR(FramesOf({.pitch = 2}), frames / 2.0, 1);
  EXPECT_EQ(Noted(), "");
}

TEST_F(Sounding, ALoopGoesOnUntilItsSourceIsHidden) {
  AudioSource& source = Root().AddChild().Add<AudioSource>("Ui/click", SoundDef{.loop = true});
  source.Play();
  Wait(10);
  EXPECT_TRUE(source.IsPlaying());
  source.GetObject().Hide();
  EXPECT_FALSE(source.IsPlaying());
  // The single note below comes from the first Play(); playing a hidden source raises nothing.
  source.Play();
  EXPECT_EQ(Noted(), "Ui/click");
}

}  // namespace
}  // namespace zib
