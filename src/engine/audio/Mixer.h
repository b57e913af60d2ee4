#pragma once

#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Output.h"

namespace pomble {

/// The state behind `Audio`, which every source joins for as long as it lives.
struct Mixer {
  static Mixer& instance();

  /// Moves the sources to another output, or to none.
  void Connect(std::unique_ptr<Output> next);
  void Update(float seconds);

  std::unique_ptr<Output> output;
  std::vector<AudioSource*> sources;
  bool isPaused = false;
  AudioSnapshot snapshot;
  AudioSnapshot target;
  float transitionLeft = 0;
};

}  // namespace pomble
