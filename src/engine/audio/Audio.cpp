/*
 * Forwards the public audio calls to the one Mixer, which holds the output, the pause flag and the
 * levels. The calls also work with no output open.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/io/Log.h"

namespace pomble::Audio {

bool Open() {
  // The old output must go before the new one opens, because its destructor clears the current
  // context and would take it from the new one.
  Close();
  Mixer::instance().Connect(Output::OpenDefault());
  if (!isOpen()) Log::Info("There is no sound device, so the game is silent");
  return isOpen();
}

void Close() { Mixer::instance().Connect(nullptr); }

bool isOpen() { return Mixer::instance().output != nullptr; }

void Update(float realSeconds) { Mixer::instance().Update(realSeconds); }

void SetPaused(bool isPaused) {
  Mixer& mixer = Mixer::instance();
  mixer.isPaused = isPaused;
  if (mixer.output) mixer.output->SetPaused(isPaused);
}

void TransitionTo(const AudioSnapshot& snapshot, float seconds) {
  Mixer& mixer = Mixer::instance();
  mixer.target = snapshot;
  mixer.transitionLeft = seconds;
  // `Mixer::Update` skips a transition with no time left, so an immediate one is applied here.
  if (seconds <= 0) mixer.snapshot = snapshot;
}

AudioSnapshot snapshot() { return Mixer::instance().snapshot; }

bool OpenOffline() {
  Close();
  Mixer::instance().Connect(Output::OpenOffline());
  return isOpen();
}

std::vector<float> Render(int frames) {
  // Without an output the caller still gets `frames` samples, all zero.
  return isOpen() ? Mixer::instance().output->Render(frames) : std::vector<float>(frames);
}

}  // namespace pomble::Audio
