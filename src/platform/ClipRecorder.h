#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "platform/VideoClip.h"

namespace pomble {

struct RecordingConfig {
  std::string recordingId;
  int maxFrames = 0;
  int playbackFrameRate = 0;
  int captureFrameRate = 0;
  /// In milliseconds.
  int lastFrameDelay = 0;
  /// Where in the clip, 0..1, the latest score is to fall.
  float peakLocation = 1;
};

/// Stands in for the phone's clip recorder. It keeps one recording: small copies of the last pictures shown, or of
/// those around the latest score. Where nothing is drawn, as without a window, the recording stays empty.
class ClipRecorder : public Component {
 public:
  static constexpr int kFrameWidth = 320;

  /// Made on first use; it outlives scenes.
  static Ref<ClipRecorder> instance();

  /// Goes on with a paused recording of that id, or else begins anew.
  void Start(const RecordingConfig& config);
  void Pause();
  void Stop() { mState = State::Stopped; }
  /// Stops, and frees the pictures.
  void Discard();
  /// A gain marks this moment as the one to keep.
  void AddScore(int score);
  /// Has no frames if that is not the recording held.
  VideoClip GetClip(const std::string& recordingId) const;

  /// Appends a picture, as the recorder does by itself with what is shown.
  void AddFrame(std::shared_ptr<const Picture> frame);

 private:
  enum class State { Stopped, Recording, Paused };

  void LateUpdate() override;

  static inline Ref<ClipRecorder> mInstance;

  RecordingConfig mConfig;
  State mState = State::Stopped;
  /// Grows by the capture rate each frame; a picture is due for every second's worth of frames in it.
  int mCaptureCredit = 0;
  bool mHasRequested = false;
  std::deque<std::shared_ptr<const Picture>> mLatest, mHighlight;
  /// Counts down from a score to the end of its highlight.
  std::optional<int> mFramesAfterPeak;
};

}  // namespace pomble
