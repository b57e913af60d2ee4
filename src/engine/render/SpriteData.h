#pragma once

#include <filesystem>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/SpriteRecord.h"

namespace pomble {

/// What a Sprite points at. It lives as long as the program.
struct SpriteData {
  /// Reads the trimmed pixels from the pack. Logs an error and answers an empty bitmap if that is damaged.
  Bitmap LoadPixels() const;

  SpriteRecord record;
  /// Empty for the built-in "white".
  std::filesystem::path folder;
};

}  // namespace pomble
