/*
 * Checks music fades, sound effects and loops by looking at the audio sources and the effect
 * queue. Music uses two sources: the current track plays on bgmSource, and the one that is leaving
 * moves to fadeBgmSource. The tests break off fades and follow the volumes in real time, with the
 * game slowed or stopped. Effects wait in a queue that is emptied as time goes on, so they have to
 * be inspected before that happens.
 */
#include "engine/scene/Time.h"
#include "game/core/AnimationAction.h"
#include "game/core/PrefsHelper.h"
#include "game/core/SoundManager.h"
#include "support/EngineTest.h"

namespace pomble {
namespace {

// Fades move in steps of a frame, so a volume read in the middle of one is allowed to be this far
// off.
constexpr float kFrameOfFade = 0.04f;

class SoundManagerTest : public EngineTest {
 protected:
  static SoundManager& sound() { return *SoundManager::instance(); }

  /// Sound must not care how slowly the game runs.
  void PlayHomeAtFullVolumeInSlowMotion() {
    Time::SetScale(0.1f);
    // At full volume the volume of a source equals the share of the fade it has completed.
    sound().SetBgmVolume(1);
    sound().PlayBGM(BGMType::Home);
  }

  static void ExpectMusic(const AudioSource& source, BGMType type, float volume) {
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.clip(), SoundManager::ClipOf(type));
    EXPECT_NEAR(source.volume(), volume, kFrameOfFade);
  }
};

TEST_F(SoundManagerTest, StartsWithTheStoredVolumes) {
  // Has to be stored before the first call of sound(), which creates the manager with the stored
  // values. The effect volume was never stored and takes its default.
  PrefsHelper::SetFloat(PrefsType::BGM, 0.25f);
  EXPECT_FLOAT_EQ(sound().BgmVolume(), 0.25f);
  EXPECT_FLOAT_EQ(sound().SfxVolume(), 0.7f);
}

TEST_F(SoundManagerTest, TakesFiveEffectsAFrame) {
  // The sixth request is dropped, not kept for the next frame.
  for (int request = 0; request < 6; ++request) sound().PlaySFX(static_cast<SFXType>(request));
  EXPECT_EQ(sound().sfxQ().size(), 5U);
  Simulate(0.05f);
  EXPECT_TRUE(sound().sfxQ().empty());
}

TEST_F(SoundManagerTest, ALoopHoldsItsSourceUntilItHasFadedOut) {
  Time::SetScale(0);
  // Eight loops occupy all the sources, so another one finds none free.
  for (int type = 0; type < 8; ++type) sound().PlayLoop(static_cast<SFXType>(type));
  sound().EndLoop(SFXType::AmbWind, 1);
  sound().EndLoop(SFXType::Bush1, 1);
  // Halfway through the fade of one second both sources are still held, so the new loop is
  // refused.
  Simulate(0.5f);
  sound().PlayLoop(SFXType::FireLoop);
  EXPECT_EQ(sound().loopSource(SFXType::FireLoop), nullptr);

  sound().PlayLoop(SFXType::AmbWind);
  // Makes 1.1 seconds since the loops were ended. Bush1 has faded out and freed its source, while
  // AmbWind was started again in time and is back at full volume.
  Simulate(0.6f);
  ASSERT_NE(sound().loopSource(SFXType::AmbWind), nullptr);
  EXPECT_FLOAT_EQ(sound().loopSource(SFXType::AmbWind)->volume(), 0.7f);
  EXPECT_EQ(sound().loopSource(SFXType::Bush1), nullptr);
  sound().PlayLoop(SFXType::FireLoop);
  EXPECT_NE(sound().loopSource(SFXType::FireLoop), nullptr);

  sound().ClearLoop();
  EXPECT_EQ(sound().loopSource(SFXType::FireLoop), nullptr);
}

TEST_F(SoundManagerTest, OutInTakesOverAnInterruptedCrossFade) {
  PlayHomeAtFullVolumeInSlowMotion();
  sound().PlayBGM(BGMType::Jungle, FadeType::Cross, 1);
  Simulate(0.4f);
  ExpectMusic(sound().bgmSource(), BGMType::Jungle, 0.4f);
  ExpectMusic(sound().fadeBgmSource(), BGMType::Home, 0.6f);

  // Out and in take 2 seconds each. Jungle starts from the 0.4 it had reached and is at 0.2 after
  // one second. After three seconds Quest is halfway in, at 0.5.
  sound().PlayBGM(BGMType::Quest, FadeType::OutIn, 4);
  Simulate(1);
  EXPECT_FALSE(sound().bgmSource().isPlaying());
  ExpectMusic(sound().fadeBgmSource(), BGMType::Jungle, 0.2f);
  Simulate(2);
  EXPECT_FALSE(sound().fadeBgmSource().isPlaying());
  ExpectMusic(sound().bgmSource(), BGMType::Quest, 0.5f);
  Simulate(1.2f);
  // Once the fade is over, a change of volume applies at once.
  sound().SetBgmVolume(0.3f);
  ExpectMusic(sound().bgmSource(), BGMType::Quest, 0.3f);
}

TEST_F(SoundManagerTest, AnInterruptedFadeOutDoesNotBringTheOldTrackBack) {
  PlayHomeAtFullVolumeInSlowMotion();
  sound().PlayBGM(BGMType::Jungle, FadeType::Default, 1);
  Simulate(0.8f);
  sound().PlayBGM(BGMType::Rock, FadeType::Default, 1);
  // Home has 0.2 left and goes on from there. Starting its fade again from full volume would make
  // it audible once more.
  ExpectMusic(sound().fadeBgmSource(), BGMType::Home, 0.2f);
  Simulate(1.1f);
  ExpectMusic(sound().bgmSource(), BGMType::Rock, 1);

  // A duration of 0 switches within the call, without a frame in between. The same holds for
  // stopping below.
  sound().PlayBGM(BGMType::Snow, FadeType::OutIn, 0);
  ExpectMusic(sound().bgmSource(), BGMType::Snow, 1);
  sound().StopBgm(FadeType::Cross, 0);
  EXPECT_FALSE(sound().bgmSource().isPlaying());
  EXPECT_FALSE(sound().fadeBgmSource().isPlaying());
}

TEST_F(SoundManagerTest, AClipPlaysSoundsAndCallsCode) {
  // The first two events share the time 0.1 so that action1 runs while the sound is still in the
  // queue. A later action would find the queue already emptied. The event with argument 3 must not
  // call action1, so one sound is heard.
  const auto node = InstantiateText(R"(
    <Animator with="AnimationSound AnimationAction" vol="0.5" play="Work">
      <clip name="Work" length="1">
        <event time="0.1" name="PlaySound" arg="Step"/>
        <event time="0.1" name="OnAction" arg="1"/>
        <event time="0.2" name="OnAction" arg="3"/>
      </clip>
    </Animator>)");
  std::vector<SoundData> heard;
  node->Get<AnimationAction>()->action1 = Unowned([&heard] { heard.push_back(sound().sfxQ().at(0)); });
  Simulate(0.5f);
  ASSERT_EQ(heard.size(), 1U);
  EXPECT_EQ(heard[0].type, SFXType::Step);
  EXPECT_EQ(heard[0].volume, 0.5f);
}

}  // namespace
}  // namespace pomble
