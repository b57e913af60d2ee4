#pragma once

#include "engine/Prelude.h"

namespace pomble {

class ClipcastPreview;
class DeveloperSlider;

/// A panel on which to try the clip recorder's settings.
class ClipcastTester : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnClickStart();
  void OnClickEnd();

  Ref<DeveloperSlider> maxFrame, playbackFrameRate, recordingFrameRate, lastFrameDelay;
  Ref<ClipcastPreview> preview;
};

}  // namespace pomble
