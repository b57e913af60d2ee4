#pragma once

#include <string>

#include "engine/render/RawImage.h"
#include "platform/VideoClip.h"

namespace pomble {

/// Plays a clip in a loop, on real time.
class ClipcastPreview : public RawImage {
 public:
  void Play(VideoClip clip);
  /// Plays what the recorder holds under that id, if anything.
  void StartPreview(const std::string& recordingId);
  void StopPreview() { Play({}); }

 private:
  void Update() override;

  VideoClip mClip;
  double mStartTime = 0;
};

}  // namespace pomble
