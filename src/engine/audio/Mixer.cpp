/*
 * Holds the list of live sources, moves them between outputs and advances them along with the
 * level transition.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace pomble {

Mixer& Mixer::instance() {
  // Never destroyed, since a source may be owned by another static.
  static auto* const mixer = new Mixer;
  return *mixer;
}

void Mixer::Connect(std::unique_ptr<Output> next) {
  // Voices use the old output's context and buffers, so they must go before it is replaced.
  for (AudioSource* source : sources) source->DropVoices();
  output = std::move(next);
  for (AudioSource* source : sources) source->Sound(source->main);
}

void Mixer::Update(float seconds) {
  if (isPaused) return;
  if (transitionLeft > 0) {
    // The share grows as time runs out, which makes the steps even: with 1 s left and frames of
    // 0.25 s it is 1/4, 1/3, 1/2, then 1.
    snapshot.muffle = std::lerp(snapshot.muffle, target.muffle, std::min(seconds / transitionLeft, 1.f));
    transitionLeft -= seconds;
  }
  for (AudioSource* source : sources) source->Update(seconds);
}

}  // namespace pomble
