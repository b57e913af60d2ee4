/*
 * Plays generated tones and judges the mixer by the peaks of the samples it renders. Tone writes a
 * sine wave to a file and loads it as a clip; Listen renders and updates in turn, frame by frame,
 * as a game loop would. The output and the snapshot belong to Audio as a whole and not to a test,
 * so the fixture resets both when a test ends.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "TempFolder.h"
#include "engine/audio/AudioSource.h"

namespace pomble {
namespace {

constexpr int kRate = Audio::kOfflineRate;

class AudioTest : public testing::Test {
 protected:
  // An empty snapshot over zero seconds undoes the muffling that a test may leave behind.
  ~AudioTest() override {
    Audio::Close();
    Audio::TransitionTo({}, 0);
  }

  // The frequency names the file, so tones of one test need different frequencies, or the later
  // one overwrites the earlier.
  AudioClipPtr Tone(double hertz, double seconds) const {
    std::vector<float> samples(std::lround(seconds * kRate));
    for (int at = 0; float& sample : samples) {
      sample = static_cast<float>(0.4 * std::sin(2 * std::numbers::pi * hertz * at++ / kRate));
    }
    const std::string path = folder.path / (std::to_string(hertz) + ".wav");
    SF_INFO info{.samplerate = kRate, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_FLOAT};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    sf_write_float(file, samples.data(), std::ssize(samples));
    // Closing completes the file, so it has to come before the load.
    sf_close(file);
    return AudioClip::Load(path);
  }

  /// Plays on for that long, and returns the peak of each frame.
  static std::vector<float> Listen(float seconds) {
    std::vector<float> peaks;
    // Sixty frames make a second: 0.8 seconds are 48 frames.
    for (long frame = 0; frame < std::lround(seconds * 60); ++frame) {
      peaks.push_back(std::ranges::max(Audio::Render(kRate / 60)));
      Audio::Update(1.f / 60);
    }
    return peaks;
  }

  // Outlives the body of the destructor, so the files are still there while the audio is being
  // closed.
  TempFolder folder;
};

// Both sources start half a second before the end of their clip. After 0.8 seconds the single one
// has stopped and the looping one stands at 0.8 - 0.5 = 0.3.
TEST_F(AudioTest, SourcesBehaveAlikeWithAndWithoutAnOutput) {
  const AudioClipPtr brief = Tone(600, 1);
  const AudioClipPtr streamed = Tone(900, 11);
  for (const bool hasOutput : {false, true}) {
    // The pass without an output comes first, because an opened output stays open until the
    // fixture closes it.
    ASSERT_TRUE(!hasOutput || Audio::OpenOffline());
    for (const AudioClipPtr& clip : {brief, streamed}) {
      SCOPED_TRACE(testing::Message() << "output " << hasOutput << ", length " << clip->length);
      AudioSource once(AudioGroup::SFX);
      AudioSource looping(AudioGroup::BGM, true);
      for (AudioSource* source : {&once, &looping}) {
        source->SetClip(clip);
        source->SetTime(clip->length - 0.5f);
        source->Play();
      }
      // The one-shot lasts a second. It still counts at 0.8 seconds, after its source's own clip
      // has ended, and is gone at 1.1.
      once.PlayOneShot(brief);
      Listen(0.8f);
      EXPECT_FALSE(once.isPlaying());
      EXPECT_EQ(once.oneShotCount(), 1);
      EXPECT_NEAR(looping.time(), 0.3f, 0.02f);
      Listen(0.3f);
      EXPECT_EQ(once.oneShotCount(), 0);
    }
  }
}

TEST_F(AudioTest, AStreamLoopsWithoutAGapAndRecoversFromAStall) {
  ASSERT_TRUE(Audio::OpenOffline());
  AudioSource music(AudioGroup::BGM, true);
  // 10.1 seconds hold 6060 whole waves, so the end joins the start without a step in the wave.
  music.SetClip(Tone(600, 10.1));
  music.Play();
  const float steady = Listen(1).back();
  ASSERT_GT(steady, 0.1f);
  // Twelve seconds are longer than the clip, so the loop point is crossed on the way.
  for (int frame = 0; frame < 12 * 60; ++frame) {
    // Each stretch is one wave long, so even a gap of two milliseconds would show.
    for (int wave = 0; wave < 10; ++wave) ASSERT_NEAR(std::ranges::max(Audio::Render(74)), steady, 0.01f);
    Audio::Update(1.f / 60);
  }
  // Five seconds are rendered in one go with no update between. After that, 0.2 seconds of normal
  // frames must bring the level back.
  Audio::Render(5 * kRate);
  EXPECT_NEAR(Listen(0.2f).back(), steady, 0.01f);
}

TEST_F(AudioTest, TheSnapshotMufflesOnlyItsGroupAndVolumesMultiply) {
  ASSERT_TRUE(Audio::OpenOffline());
  const AudioClipPtr high = Tone(6000, 3);
  const auto heard = [&](AudioGroup group, float volume, float scale) {
    AudioSource source(group);
    source.PlayOneShot(high, scale);
    // Set after the one-shot has started, so the volume must also reach a sound that is already
    // playing.
    source.SetVolume(volume);
    return Listen(0.2f).back();
  };
  const float clear = heard(AudioGroup::SFXlowpass, 1, 1);
  ASSERT_GT(clear, 0.1f);
  EXPECT_NEAR(heard(AudioGroup::SFX, 0.5f, 0.5f), clear / 4, 0.01f);
  // A volume of 7 counts as 1, which leaves only the scale of 0.5.
  EXPECT_NEAR(heard(AudioGroup::SFX, 7, 0.5f), clear / 2, 0.01f);

  // The change takes one second: half of it has passed after the first wait, and all of it after
  // 1.1 seconds.
  Audio::TransitionTo({.muffle = 1}, 1);
  Listen(0.5f);
  EXPECT_NEAR(Audio::snapshot().muffle, 0.5f, 0.01f);
  Listen(0.6f);
  EXPECT_LT(heard(AudioGroup::SFXlowpass, 1, 1), clear / 10);
  EXPECT_NEAR(heard(AudioGroup::SFX, 1, 1), clear, 0.01f);
}

}  // namespace
}  // namespace pomble
