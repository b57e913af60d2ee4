#pragma once

namespace pomble {

/// The mixer's groups. `SFXlowpass` is the one that a snapshot can muffle.
enum class AudioGroup { SFXlowpass, SFX, BGM };

/// A state of the mixer.
struct AudioSnapshot {
  /// How much of the `SFXlowpass` group's treble is let through, 0 to 1.
  float treble = 1;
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

}  // namespace Audio
}  // namespace pomble
