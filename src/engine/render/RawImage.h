#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Graphic.h"

namespace pomble {

/// Pixels in memory: RGBA, top row first.
struct Picture {
  /// Empty if the bytes are no PNG or JPEG, or one of unreasonable size.
  static std::optional<Picture> Decode(std::string_view bytes);
  bool SavePng(const std::filesystem::path& file) const;

  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

/// Draws the scene afresh into a picture of that width (0 for the window's), leaving out the nodes on `skipLayer` and
/// their children. Empty when nothing can draw.
std::optional<Picture> CaptureScreen(int width = 0, std::string_view skipLayer = {});

/// Fills its node's rectangle with a picture made at run time.
class RawImage : public Graphic {
 public:
  void SetPicture(std::shared_ptr<const Picture> picture);
  const std::shared_ptr<const Picture>& picture() const { return mPicture; }
  void Draw(Painter& painter) override;

 private:
  std::shared_ptr<const Picture> mPicture;
  bool mHasChanged = false;
};

}  // namespace pomble
