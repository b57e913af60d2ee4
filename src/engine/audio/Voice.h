#pragma once

#include <array>
#include <optional>

#include "engine/audio/Output.h"

namespace pomble {

/// One clip sounding on the output. A long clip is decoded as it plays.
class Voice {
 public:
  /// It stays silent until `Play`, so that its level can be set first.
  Voice(Output& output, const AudioClip& clip, float startSeconds, bool isLooping);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  void SetLevel(float gain, float muffle);
  void Play();

  /// Keeps a stream fed. Returns whether the voice still sounds.
  bool Update();

  /// Seconds from the clip's start. A looping stream counts on past the clip's end.
  double position() const;

 private:
  /// Together the chunks hold two seconds, which outlasts the loading of a scene.
  static constexpr int kChunkCount = 8;
  static constexpr float kChunkSeconds = 0.25f;

  void Queue(ALuint chunk);
  ALint Get(ALenum property) const;

  Output& output;
  bool isLooping;
  ALuint source = 0;
  std::optional<Decoder> stream;
  std::array<ALuint, kChunkCount> chunks{};
  /// Where in the clip the queue of chunks begins, in seconds.
  double queueStart = 0;
};

}  // namespace pomble
