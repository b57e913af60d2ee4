#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/RawImage.h"

namespace pomble {

/// A few seconds of small pictures.
struct VideoClip {
  /// What shows after that long, when it plays in a loop; null if there are no frames.
  std::shared_ptr<const Picture> FrameAt(double seconds) const;
  /// Writes an animated WebP picture that loops. It is slow, and any thread may call it.
  bool Save(const std::filesystem::path& file) const;

  std::vector<std::shared_ptr<const Picture>> frames;
  int frameRate = 1;
  /// Further milliseconds for which the last frame stays.
  int lastFrameDelay = 0;
};

}  // namespace pomble
