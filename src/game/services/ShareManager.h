#pragma once

#include <string>

#include "engine/Prelude.h"
#include "platform/VideoClip.h"

namespace pomble {

/// Saves a screenshot or a clip in the data folder and hands it to the share sheet, or says that it could not.
class ShareManager : public Component {
 public:
  /// Made on first use in the present scene, so that no sheet opens over the next one.
  static Ref<ShareManager> instance();

  void Share(std::string title, bool showUI);
  /// Shares a screenshot instead when the recorder has no frames.
  void ShareClip(const std::string& recordingId, std::string title);

 private:
  Routine CoScreenshot(std::string title, bool showUI);
  Routine CoSave(VideoClip clip, std::string title);

  static inline Ref<ShareManager> mInstance;

  /// One at a time: a second tap meanwhile is ignored.
  RoutineHandle mSharing;
};

}  // namespace pomble
