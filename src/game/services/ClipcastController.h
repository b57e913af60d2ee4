#pragma once

#include "engine/Prelude.h"
#include "platform/ClipRecorder.h"

namespace pomble {

/// Records the battle for the result screen, while the server has that switched on. The clip goes with its scene.
class ClipcastController : public Component {
 public:
  static constexpr int MAX_FRAME = 72;
  static constexpr int PLAYBACK_FRAME_RATE = 24;
  static constexpr int RECORDING_FRAME_RATE = 24;

  static inline Ref<ClipcastController> Instance;
  static bool IsSwitchedOn();

  void StartRecording();
  void PauseRecording();
  void StopRecording();
  void SetScore(int score) { mRecorder->AddScore(score); }

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Ref<ClipRecorder> mRecorder;
  RecordingConfig config;
};

}  // namespace pomble
