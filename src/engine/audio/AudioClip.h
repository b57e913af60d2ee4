#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace pomble {

/// A sound file among the assets. Its samples are only read when it is heard.
struct AudioClip {
  /// The one clip for that asset path. A file that cannot be read gives a silent clip of no length.
  static std::shared_ptr<const AudioClip> Load(std::string_view asset);

  std::filesystem::path path;
  /// In seconds.
  float length = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace pomble
