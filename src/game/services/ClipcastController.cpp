/*
 * Passes start, pause and stop to the platform's clip recorder while the server's switch is on.
 * The switch is read again at each call, and the settings are built once in OnCreate.
 */
#include "game/services/ClipcastController.h"

#include "game/core/GameManager.h"
#include "game/net/ToggleContentData.h"

namespace pomble {
namespace {

constexpr float kPeakLocation = 0.7f;

}  // namespace

POMBLE_COMPONENT(ClipcastController);

bool ClipcastController::IsSwitchedOn() { return ToggleContentData::GetData(ContentType::Reelshare); }

void ClipcastController::OnCreate() {
  Instance = this;
  mRecorder = ClipRecorder::instance();
  // 72 frames at 24 a second make a clip of three seconds, and equal capture and playback rates
  // keep its speed true.
  config = {.recordingId = GameManager::RecordingID(),
            .maxFrames = MAX_FRAME,
            .playbackFrameRate = PLAYBACK_FRAME_RATE,
            .captureFrameRate = RECORDING_FRAME_RATE,
            .peakLocation = kPeakLocation};
}

void ClipcastController::OnDestroy() {
  if (mRecorder) mRecorder->Discard();
}

void ClipcastController::StartRecording() {
  if (IsSwitchedOn()) mRecorder->Start(config);
}

void ClipcastController::PauseRecording() {
  if (IsSwitchedOn()) mRecorder->Pause();
}

void ClipcastController::StopRecording() {
  if (IsSwitchedOn()) mRecorder->Stop();
}

}  // namespace pomble
