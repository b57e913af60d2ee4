/*
 * Plays one-shot effects, looping effects and music through engine audio sources. PlaySFX only
 * queues and LateUpdate sounds the queue, while loops occupy slots in mLoops until they are
 * released. Every music change goes through SwitchMusic, which stops the transition in mTransition
 * before starting anything else. A transition moves the current track to the fade source, and
 * CoFade then drives the volume factors frame by frame.
 */
#include "game/core/SoundManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/io/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/core/PrefsHelper.h"

namespace pomble {
namespace {

constexpr float kDefaultVolume = 0.7f;
constexpr AudioSnapshot kDefaultSnapshot{.muffle = 0};
constexpr AudioSnapshot kPopupSnapshot{.muffle = 1};

template <class Type>
AudioClipPtr LoadClip(std::string_view folder, Type type) {
  // A type without a name gives a null clip and a log entry, so callers of ClipOf have to reckon
  // with null.
  const std::string_view name = NameOf(type);
  if (name.empty()) {
    Log::Error("There is no sound {} among the {}", static_cast<int>(type), folder);
    return nullptr;
  }
  return AudioClip::Load(fmt::format("audio/{}/{}.ogg", folder, name));
}

}  // namespace

Ref<SoundManager> SoundManager::instance() {
  static Ref<SoundManager> manager;
  // The reference is tested on each call, so a manager that no longer exists is replaced by a new
  // one.
  if (!manager) {
    const Ref<Node> node = Node::Create("SoundManager");
    Scenes::MakePersistent(*node);
    manager = node->Add<SoundManager>();
  }
  return manager;
}

AudioClipPtr SoundManager::ClipOf(SFXType type) { return LoadClip("effects", type); }

AudioClipPtr SoundManager::ClipOf(BGMType type) { return LoadClip("music", type); }

void SoundManager::OnCreate() {
  SetSfxVolume(PrefsHelper::GetFloat(PrefsType::SFX, kDefaultVolume));
  SetBgmVolume(PrefsHelper::GetFloat(PrefsType::BGM, kDefaultVolume));
  SetToDefaultSnapshot(0);
}

void SoundManager::SetSfxVolume(float volume) {
  mSfxVolume = volume;
  mSfxSource.SetVolume(volume);
  mNoLowPassSource.SetVolume(volume);
}

// Reapplies both factors, so a volume change in the middle of a fade keeps the fade's progress:
// factor 0.5 at volume 0.7 sounds at 0.35.
void SoundManager::SetBgmVolume(float volume) {
  mBgmVolume = volume;
  SetFactor(mBgm, mBgm.factor);
  SetFactor(mFadeBgm, mFadeBgm.factor);
}

void SoundManager::SetToLowPassSnapshot(float transitionTime) { Audio::TransitionTo(kPopupSnapshot, transitionTime); }

void SoundManager::SetToDefaultSnapshot(float transitionTime) { Audio::TransitionTo(kDefaultSnapshot, transitionTime); }

// A sixth effect in the same frame is dropped, not held over, because LateUpdate empties the
// queue.
void SoundManager::PlaySFX(SFXType type, float vol, bool lowPassOnPopup) {
  if (mSfxQ.size() < kMaxEffectsPerFrame) mSfxQ.push_back({type, vol, lowPassOnPopup});
}

void SoundManager::LateUpdate() {
  for (const SoundData& sound : mSfxQ) {
    (sound.lowPassOn ? mSfxSource : mNoLowPassSource).PlayOneShot(ClipOf(sound.type), sound.volume);
  }
  mSfxQ.clear();
}

void SoundManager::PlayLoop(SFXType type, float duration) {
  const AudioClipPtr clip = ClipOf(type);
  // Looks for a slot that already holds this clip before taking a free one, so an effect never
  // takes up two slots.
  Loop* loop = FindLoop(clip);
  if (!loop) loop = FindLoop(nullptr);
  if (!loop) return;
  loop->fade.Kill();
  // The volume has to be set before FadeLoop, which starts its tween from the source's current
  // volume.
  loop->source.SetVolume(duration > 0 ? 0 : mSfxVolume);
  if (duration > 0) FadeLoop(*loop, mSfxVolume, duration);
  loop->source.SetClip(clip);
  if (!loop->source.isPlaying()) loop->source.Play();
}

void SoundManager::EndLoop(SFXType type, float duration) {
  Loop* loop = FindLoop(ClipOf(type));
  if (!loop) return;
  if (duration <= 0) return loop->Release();
  // The slot keeps its clip during the fade-out and so still counts as taken. A PlayLoop for the
  // same effect finds it and kills this fade.
  loop->fade.Kill();
  FadeLoop(*loop, 0, duration);
  loop->fade.OnComplete(Guarded([loop] { loop->Release(); }));
}

void SoundManager::ClearLoop() { std::ranges::for_each(mLoops, &Loop::Release); }

const AudioSource* SoundManager::loopSource(SFXType type) const {
  const auto* loop = std::ranges::find(mLoops, ClipOf(type), [](const Loop& each) { return each.source.clip(); });
  return loop == mLoops.end() ? nullptr : &loop->source;
}

// Passing null finds a free slot. The search compares clip pointers, so it relies on
// AudioClip::Load giving an equal pointer for the same path.
SoundManager::Loop* SoundManager::FindLoop(const AudioClipPtr& clip) {
  auto* loop = std::ranges::find(mLoops, clip, [](const Loop& each) { return each.source.clip(); });
  return loop == mLoops.end() ? nullptr : loop;
}

// The tween's callback keeps a reference to the slot, which stays valid because mLoops is a fixed
// array inside the manager.
void SoundManager::FadeLoop(Loop& loop, float to, float duration) {
  const auto setVolume = [&loop](float volume) { loop.source.SetVolume(volume); };
  loop.fade = Tween::Value(this, loop.source.volume(), to, duration, setVolume).SetUnscaled();
}

// The fade is killed first so that it can't go on changing the volume of a slot that another
// effect may take next.
void SoundManager::Loop::Release() {
  fade.Kill();
  source.SetClip(nullptr);
}

void SoundManager::PlayBGM(BGMType type, FadeType fadeType, float fadeDuration) {
  SwitchMusic(ClipOf(type), fadeType, fadeDuration);
}

void SoundManager::StopBgm(FadeType fadeType, float fadeDuration) { SwitchMusic(nullptr, fadeType, fadeDuration); }

// A null clip means stopping: it takes the same path as a new track, with the same fades.
void SoundManager::SwitchMusic(AudioClipPtr clip, FadeType fadeType, float duration) {
  // Two transitions at once would both write the factors and sources, so the old one has to stop
  // first.
  mTransition.Stop();
  switch (fadeType) {
    case FadeType::None:
      // An interrupted transition may have left the fade source sounding.
      mFadeBgm.source.Stop();
      StartMusic(std::move(clip), mBgm.factor);
      break;
    case FadeType::Default:
      mTransition = StartRoutine(CoFadeDefault(std::move(clip), duration));
      break;
    case FadeType::Cross:
      mTransition = StartRoutine(CoFadeCross(std::move(clip), duration));
      break;
    case FadeType::OutIn:
      mTransition = StartRoutine(CoFadeOutIn(std::move(clip), duration));
      break;
  }
}

void SoundManager::HandMusicToFadeSource() {
  // With the main source silent, an interrupted fade-out goes on from where it stands.
  if (!mBgm.source.isPlaying()) return;
  mFadeBgm.source.Stop();
  mFadeBgm.source.SetClip(mBgm.source.clip());
  // Position and factor are copied along with the clip, so the track goes on from the same place
  // at the same loudness. The main source is stopped last, after its state has been read.
  mFadeBgm.source.SetTime(mBgm.source.time());
  SetFactor(mFadeBgm, mBgm.factor);
  mFadeBgm.source.Play();
  mBgm.source.Stop();
}

void SoundManager::StartMusic(AudioClipPtr clip, float factor) {
  mBgm.source.SetClip(std::move(clip));
  SetFactor(mBgm, factor);
  mBgm.source.Play();
}

void SoundManager::SetFactor(Music& music, float factor) const {
  music.factor = factor;
  music.source.SetVolume(factor * mBgmVolume);
}

// The new track starts at full factor once the old one has faded out. The clip is passed by value
// because it has to outlive the wait.
Routine SoundManager::CoFadeDefault(AudioClipPtr clip, float duration) {
  HandMusicToFadeSource();
  co_await CoFade(duration, /*isFadingIn=*/false);
  StartMusic(clip, 1);
}

Routine SoundManager::CoFadeCross(AudioClipPtr clip, float duration) {
  HandMusicToFadeSource();
  StartMusic(clip, 0);
  co_await CoFade(duration, /*isFadingIn=*/true);
}

// Each half gets half the time: with a duration of 2, one second out and one second in.
Routine SoundManager::CoFadeOutIn(AudioClipPtr clip, float duration) {
  HandMusicToFadeSource();
  co_await CoFade(duration / 2, /*isFadingIn=*/false);
  StartMusic(clip, 0);
  co_await CoFade(duration / 2, /*isFadingIn=*/true);
}

/// Fades out and stops whatever the fade source plays, and brings the main source in meanwhile if asked to.
Routine SoundManager::CoFade(float duration, bool isFadingIn) {
  // Read once before the loop, since SetFactor overwrites it at each step. An outgoing factor of
  // 0.6 is at 0.3 when progress is 0.5.
  const float outgoing = mFadeBgm.factor;
  const auto apply = [&](float progress) {
    SetFactor(mFadeBgm, outgoing * (1 - progress));
    if (isFadingIn) SetFactor(mBgm, progress);
  };
  // Without a duration the end state is applied at once, which also avoids dividing by zero.
  if (duration <= 0) apply(1);
  // The last step goes a little past the end, and the new track's factor stays there.
  for (float time = 0; duration > 0 && time <= duration;) {
    time += Time::unscaledDelta();
    apply(time / duration);
    co_await NextFrame();
  }
  mFadeBgm.source.Stop();
}

}  // namespace pomble
