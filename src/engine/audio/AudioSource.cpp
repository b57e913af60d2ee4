/*
 * Keeps a clip and its one-shots moving whether or not they can be heard. `Sound` gives a playback
 * its voice, and the mixer's updates then reach `Advance`, which takes time and ending from the
 * voice, or counts the seconds itself if there is none. `Advance` also applies the level again
 * each time, so a voice follows a muffle that is in transition.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Mixer.h"
#include "engine/audio/Voice.h"

namespace pomble {
namespace {

/// Beyond this the oldest one-shot gives way, which keeps well within OpenAL's 256 voices.
constexpr int kMaxOneShots = 32;

/// Unlike `std::clamp` it turns NaN into silence.
float ClampGain(float gain) { return gain > 0 ? std::min(gain, 1.f) : 0; }

}  // namespace

AudioSource::AudioSource(AudioGroup group, bool isLooping) : group(group), main{.isLooping = isLooping} {
  Mixer::instance().sources.push_back(this);
}

AudioSource::~AudioSource() { std::erase(Mixer::instance().sources, this); }

void AudioSource::SetClip(AudioClipPtr clip) {
  if (clip == main.clip) return;
  Stop();
  main.clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  level = ClampGain(volume);
  ApplyLevel(main);
  for (const Playback& shot : oneShots) ApplyLevel(shot);
}

void AudioSource::SetTime(float seconds) {
  // A time at or past the end, a negative one and NaN all become 0.
  main.time = main.clip && seconds > 0 && seconds < main.clip->length ? seconds : 0;
  Sound(main);
}

void AudioSource::Play() {
  // Only a playing clip is rewound, so a stopped one starts from the time that `SetTime` left.
  if (main.isPlaying) Stop();
  main.isPlaying = main.clip != nullptr;
  Sound(main);
}

void AudioSource::Stop() {
  main.isPlaying = false;
  main.time = 0;
  main.voice.reset();
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
  if (!clip) return;
  if (oneShotCount() == kMaxOneShots) oneShots.erase(oneShots.begin());
  oneShots.push_back({.clip = std::move(clip), .scale = volumeScale, .isPlaying = true});
  Sound(oneShots.back());
}

void AudioSource::Update(float seconds) {
  Advance(main, seconds);
  for (Playback& shot : oneShots) Advance(shot, seconds);
  std::erase_if(oneShots, [](const Playback& shot) { return !shot.isPlaying; });
}

void AudioSource::Advance(Playback& playback, float seconds) const {
  if (!playback.isPlaying) return;
  const double length = playback.clip->length;
  double time = playback.time + seconds;
  // The voice is updated before its position is read, since the update may move the start of its
  // queue.
  if (playback.voice) {
    playback.isPlaying = playback.voice->Update();
    time = playback.voice->position();
  } else {
    playback.isPlaying = playback.isLooping || time < length;
  }
  // A looping stream counts on, so 30.5 s into a 12 s clip is brought back to 6.5. The length test
  // keeps `fmod` from dividing by zero.
  playback.time = playback.isPlaying && length > 0 ? static_cast<float>(std::fmod(time, length)) : 0;
  if (!playback.isPlaying) playback.voice.reset();
  ApplyLevel(playback);
}

void AudioSource::Sound(Playback& playback) const {
  Output* output = Mixer::instance().output.get();
  // A clip of no length gets no voice, so `Advance` ends it at the next update unless it loops.
  if (!output || !playback.isPlaying || playback.clip->length == 0) return;
  playback.voice = std::make_unique<Voice>(*output, *playback.clip, playback.time, playback.isLooping);
  // The level is set before playing, or the voice would start at full gain.
  ApplyLevel(playback);
  playback.voice->Play();
}

void AudioSource::ApplyLevel(const Playback& playback) const {
  if (!playback.voice) return;
  const float muffle = group == AudioGroup::SFXlowpass ? Audio::snapshot().muffle : 0;
  playback.voice->SetLevel(ClampGain(level * playback.scale), muffle);
}

// The main clip keeps its time and its playing flag, so `Mixer::Connect` can sound it again on the
// next output. One-shots are given up.
void AudioSource::DropVoices() {
  main.voice.reset();
  oneShots.clear();
}

}  // namespace pomble
