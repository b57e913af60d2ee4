#pragma once

#include <array>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/core/SoundTypes.h"

namespace pomble {

/// An effect that waits for the end of its frame.
struct SoundData {
  SFXType type;
  float volume;
  bool lowPassOn;
};

/// The game's one audio service: effects, looping effects, music and the player's two volumes. It outlives every
/// scene, and all its fades run on real time.
class SoundManager : public Component {
 public:
  static constexpr size_t kMaxEffectsPerFrame = 5;
  static constexpr size_t kLoopSourceCount = 8;

  /// Made on first use.
  static Ref<SoundManager> instance();

  /// Plays the effect after this frame's updates, unless the frame already has its five. With `lowPassOnPopup` the
  /// pop-up snapshot muffles it.
  void PlaySFX(SFXType type, float vol = 1, bool lowPassOnPopup = false);

  /// Fades a looping effect in. One that already plays is not restarted; with all loop sources busy nothing happens.
  void PlayLoop(SFXType type, float duration = 0);
  void EndLoop(SFXType type, float duration = 0);
  void ClearLoop();

  /// Both stop a running transition where it stands.
  void PlayBGM(BGMType type, FadeType fadeType = FadeType::None, float fadeDuration = 0);
  void StopBgm(FadeType fadeType = FadeType::None, float fadeDuration = 0);

  void SetToLowPassSnapshot(float transitionTime);
  void SetToDefaultSnapshot(float transitionTime);

  float SfxVolume() const { return mSfxVolume; }
  void SetSfxVolume(float volume);
  float BgmVolume() const { return mBgmVolume; }
  void SetBgmVolume(float volume);

  /// Raised while a rewarded ad plays. Playback does not depend on it.
  bool isWatchAd() const { return mIsWatchAd; }
  void SetIsWatchAd(bool isWatching) { mIsWatchAd = isWatching; }

  const std::vector<SoundData>& sfxQ() const { return mSfxQ; }
  const AudioSource& bgmSource() const { return mBgm.source; }
  const AudioSource& fadeBgmSource() const { return mFadeBgm.source; }
  /// The source that holds this looping effect, or null.
  const AudioSource* loopSource(SFXType type) const;

  static AudioClipPtr ClipOf(SFXType type);
  static AudioClipPtr ClipOf(BGMType type);

 private:
  /// Free while its source has no clip.
  struct Loop {
    AudioSource source{AudioGroup::SFX, /*isLooping=*/true};
    Tween fade;

    void Release();
  };

  struct Music {
    AudioSource source{AudioGroup::BGM, /*isLooping=*/true};
    /// The transition's share of the volume.
    float factor = 1;
  };

  void OnCreate() override;
  void LateUpdate() override;

  Loop* FindLoop(const AudioClipPtr& clip);
  void FadeLoop(Loop& loop, float to, float duration);

  void SwitchMusic(AudioClipPtr clip, FadeType fadeType, float duration);
  void HandMusicToFadeSource();
  void StartMusic(AudioClipPtr clip, float factor);
  void SetFactor(Music& music, float factor) const;
  Routine CoFadeDefault(AudioClipPtr clip, float duration);
  Routine CoFadeCross(AudioClipPtr clip, float duration);
  Routine CoFadeOutIn(AudioClipPtr clip, float duration);
  Routine CoFade(float duration, bool isFadingIn);

  AudioSource mSfxSource{AudioGroup::SFXlowpass};
  AudioSource mNoLowPassSource{AudioGroup::SFX};
  Music mBgm;
  Music mFadeBgm;
  std::array<Loop, kLoopSourceCount> mLoops;
  std::vector<SoundData> mSfxQ;
  RoutineHandle mTransition;
  float mSfxVolume = 1;
  float mBgmVolume = 1;
  bool mIsWatchAd = false;
};

}  // namespace pomble
