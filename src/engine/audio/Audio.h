#pragma once

#include <vector>

namespace pomble {

/// The mixer's groups. `SFXlowpass` is the one that a snapshot can muffle.
enum class AudioGroup { SFXlowpass, SFX, BGM };

/// A state of the mixer.
struct AudioSnapshot {
  /// The low-pass on the `SFXlowpass` group, from 0 (off) to 1 (as if behind a wall).
  float muffle = 0;
};

/// The sound output, for the main thread. Until it is opened, or when there is no device, nothing is heard, but
/// sources still play, move on and end.
namespace Audio {

/// Opens the default device, and returns whether there is one.
bool Open();
void Close();
bool isOpen();

/// Feeds streams and moves transitions on. The game loop calls it once a frame.
void Update(float realSeconds);

/// Holds all sound where it is, as while the window is minimised.
void SetPaused(bool isPaused);

/// Moves the mixer from its present state to `snapshot`, evenly over real time.
void TransitionTo(const AudioSnapshot& snapshot, float seconds);
AudioSnapshot snapshot();

inline constexpr int kOfflineRate = 44100;

/// For tests: opens an output that only moves when `Render` asks for its next frames, which come as mono samples.
bool OpenOffline();
std::vector<float> Render(int frames);

}  // namespace Audio
}  // namespace pomble
