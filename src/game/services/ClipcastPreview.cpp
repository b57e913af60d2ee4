/*
 * Picks the frame to show from the unscaled time since Play, so the clip keeps its pace when game
 * time slows or stops.
 */
#include "game/services/ClipcastPreview.h"

#include "platform/ClipRecorder.h"

namespace pomble {

POMBLE_COMPONENT(ClipcastPreview);

void ClipcastPreview::Play(VideoClip clip) {
  mClip = std::move(clip);
  mStartTime = Time::unscaledNow();
  SetPicture(mClip.FrameAt(0));
}

void ClipcastPreview::StartPreview(const std::string& recordingId) {
  Play(ClipRecorder::instance()->GetClip(recordingId));
}

void ClipcastPreview::Update() { SetPicture(mClip.FrameAt(Time::unscaledNow() - mStartTime)); }

}  // namespace pomble
