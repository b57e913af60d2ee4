/*
 * Builds a rolling clip from the renderer's thumbnails. LateUpdate asks for a picture when one is
 * due, collects it at the next due frame and passes it to AddFrame, which drops the oldest beyond
 * the limit. AddScore starts a countdown, at whose end AddFrame copies the queue as the highlight
 * that GetClip prefers.
 */
#include "platform/ClipRecorder.h"

#include <algorithm>

#include "engine/render/SceneRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

namespace pomble {

Ref<ClipRecorder> ClipRecorder::instance() {
  if (!mInstance) {
    mInstance = Node::Create("ClipRecorder")->Add<ClipRecorder>();
    Scenes::MakePersistent(mInstance->node());
  }
  return mInstance;
}

void ClipRecorder::Start(const RecordingConfig& config) {
  // Frames survive only a resume from pause; starting again while recording drops them, even for
  // the same id.
  if (mState != State::Paused || config.recordingId != mConfig.recordingId) Discard();
  mConfig = config;
  mState = State::Recording;
  mHasRequested = false;
}

void ClipRecorder::Pause() {
  if (mState == State::Recording) mState = State::Paused;
}

void ClipRecorder::Discard() {
  Stop();
  mLatest.clear();
  mHighlight.clear();
  mFramesAfterPeak.reset();
}

void ClipRecorder::AddScore(int score) {
  if (score <= 0 || mState != State::Recording) return;
  mHighlight.clear();
  // Counted in added pictures: with a peak at 0.75 and 40 frames, 10 more follow the score. A
  // later score restarts the count.
  mFramesAfterPeak = RoundToInt((1 - mConfig.peakLocation) * static_cast<float>(mConfig.maxFrames));
}

VideoClip ClipRecorder::GetClip(const std::string& recordingId) const {
  if (recordingId != mConfig.recordingId) return {};
  const auto& frames = mHighlight.empty() ? mLatest : mHighlight;
  return {{frames.begin(), frames.end()}, std::max(1, mConfig.playbackFrameRate), mConfig.lastFrameDelay};
}

void ClipRecorder::AddFrame(std::shared_ptr<const Picture> frame) {
  mLatest.push_back(std::move(frame));
  if (std::ssize(mLatest) > mConfig.maxFrames) mLatest.pop_front();
  if (mFramesAfterPeak && --*mFramesAfterPeak <= 0) {
    mHighlight = mLatest;
    mFramesAfterPeak.reset();
  }
}

void ClipRecorder::LateUpdate() {
  SceneRenderer* renderer = SceneRenderer::current();
  if (mState != State::Recording || !renderer) return;
  // The remainder is carried over, so a rate that does not divide the frame rate evenly still
  // averages out.
  mCaptureCredit += mConfig.captureFrameRate;
  if (mCaptureCredit < Time::kFramesPerSecond) return;
  mCaptureCredit %= Time::kFramesPerSecond;

  // This is the copy asked for last time; one left over from before the start is dropped.
  std::optional<Picture> shown = renderer->TakeThumbnail();
  if (std::exchange(mHasRequested, true) && shown) {
    AddFrame(std::make_shared<const Picture>(std::move(*shown)));
  } else if (!mLatest.empty()) {
    AddFrame(mLatest.back());  // A slow machine skipped that picture, and the clip must keep time.
  }
  renderer->RequestThumbnail(kFrameWidth);
}

}  // namespace pomble
