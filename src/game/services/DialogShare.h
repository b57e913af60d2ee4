#pragma once

#include <filesystem>
#include <string>

#include "game/services/SystemSheet.h"

namespace pomble {

class ClipcastPreview;
struct VideoClip;

/// Stands in for the phone's share sheet: it shows what was saved, and where.
class DialogShare : public SystemSheet {
 public:
  static void Open(const VideoClip& clip, const std::filesystem::path& file, const std::string& title);

 private:
  void Bind(Binder& bind) override;

  Ref<ClipcastPreview> preview;
  Ref<Text> txtCaption, txtPath;
};

}  // namespace pomble
