/*
 * Connects a panel's sliders and buttons to the clip recorder. Start passes on the slider
 * settings, End stops recording and shows the result, and Share sends the clip.
 */
#include "game/devtools/ClipcastTester.h"

#include "game/devtools/DeveloperSlider.h"
#include "game/services/ClipcastPreview.h"
#include "game/services/ShareManager.h"
#include "platform/ClipRecorder.h"

namespace pomble {
namespace {

// Recording, preview and sharing use this same ID, which is how they refer to one clip.
constexpr const char* RECORDING_ID = "Test";

}  // namespace

POMBLE_COMPONENT(ClipcastTester);

void ClipcastTester::Bind(Binder& bind) {
  BIND(maxFrame, playbackFrameRate, recordingFrameRate, lastFrameDelay);
  // The panel also works without a preview, hence the null checks below.
  bind.Optional("preview", preview);
  bind.Click("btnStart", {this, &ClipcastTester::OnClickStart});
  bind.Click("btnEnd", {this, &ClipcastTester::OnClickEnd});
  bind.Click("btnShare", [] { ShareManager::instance()->ShareClip(RECORDING_ID, RECORDING_ID); });
}

void ClipcastTester::OnClickStart() {
  // Ends the old preview before recording begins again under its ID.
  if (preview) preview->StopPreview();
  ClipRecorder::instance()->Start({.recordingId = RECORDING_ID,
                                   .maxFrames = maxFrame->wholeValue(),
                                   .playbackFrameRate = playbackFrameRate->wholeValue(),
                                   .captureFrameRate = recordingFrameRate->wholeValue(),
                                   .lastFrameDelay = lastFrameDelay->wholeValue()});
}

void ClipcastTester::OnClickEnd() {
  ClipRecorder::instance()->Stop();
  if (preview) preview->StartPreview(RECORDING_ID);
}

}  // namespace pomble
