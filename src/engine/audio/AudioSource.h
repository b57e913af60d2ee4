#pragma once

#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

namespace pomble {

class Voice;

/// Plays its clip, and any number of one-shots over it, into a mixer group, on real time. It falls silent when it is
/// destroyed.
class AudioSource {
 public:
  explicit AudioSource(AudioGroup group, bool isLooping = false);
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;
  ~AudioSource();

  const AudioClipPtr& clip() const { return main.clip; }
  /// Another clip, or none, stops the one that plays.
  void SetClip(AudioClipPtr clip);

  float volume() const { return level; }
  /// Clamped to 0..1. It also applies to the one-shots under way.
  void SetVolume(float volume);

  /// Seconds into the clip.
  float time() const { return main.time; }
  /// Jumps there; when stopped, the next `Play` starts there.
  void SetTime(float seconds);

  /// Whether the clip plays. One-shots do not count.
  bool isPlaying() const { return main.isPlaying; }
  int oneShotCount() const { return static_cast<int>(oneShots.size()); }

  /// Starts the clip, or starts it over. Without a clip nothing happens.
  void Play();
  /// Stops and rewinds the clip.
  void Stop();
  void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);

 private:
  friend struct Mixer;

  /// A clip under way. It has a voice only while there is an output.
  struct Playback {
    AudioClipPtr clip;
    float scale = 1;
    bool isLooping = false;
    bool isPlaying = false;
    float time = 0;
    std::unique_ptr<Voice> voice;
  };

  void Update(float seconds);
  void Advance(Playback& playback, float seconds) const;
  void Sound(Playback& playback) const;
  void ApplyLevel(const Playback& playback) const;
  void DropVoices();

  AudioGroup group;
  float level = 1;
  Playback main;
  std::vector<Playback> oneShots;
};

}  // namespace pomble
