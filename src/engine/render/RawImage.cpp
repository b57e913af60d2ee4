/*
 * Moves pictures between encoded bytes, memory and the screen. Decoded or captured pixels are
 * plain RGBA in a Picture, and they become a premultiplied Bitmap only when a RawImage uploads
 * them. The upload stays in the painter's texture cache, and a flag set with a new picture makes
 * the next visible draw replace it.
 */
#include "engine/render/RawImage.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>

#include "engine/io/File.h"
#include "engine/layout/Binder.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/SceneRenderer.h"

namespace pomble {
namespace {

constexpr int kChannels = 4;
constexpr int kMaxSide = 4096;
/// Tells these pictures from sprites and glyphs in the texture cache.
constexpr char kTextureSource = 0;

Bitmap ToBitmap(const Picture& picture) {
  Bitmap bitmap(picture.width, picture.height);
  // Pixels that do not match the stated size give an empty bitmap, since the loop below trusts the
  // count.
  if (picture.pixels.size() != bitmap.pixels.size() * kChannels) return {};
  const uint8_t* in = picture.pixels.data();
  for (uint32_t& pixel : bitmap.pixels) {
    const uint32_t alpha = in[3];
    // Premultiplies with rounding: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
    const auto channel = [&](int i) { return (in[i] * alpha + 127) / 255; };
    pixel = alpha << 24 | channel(0) << 16 | channel(1) << 8 | channel(2);
    in += kChannels;
  }
  return bitmap;
}

}  // namespace

std::optional<Picture> Picture::Decode(std::string_view bytes) {
  // The decoder knows more formats than these two, so the leading bytes are checked first.
  if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xff\xd8")) return std::nullopt;
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int size = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  // The header alone gives the size, so an oversized picture is refused before its pixels are
  // allocated.
  if (!stbi_info_from_memory(data, size, &width, &height, &channels) || std::max(width, height) > kMaxSide) {
    return std::nullopt;
  }
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> rgba(
      stbi_load_from_memory(data, size, &width, &height, &channels, kChannels), stbi_image_free);
  if (!rgba) return std::nullopt;
  return Picture{width, height, {rgba.get(), rgba.get() + ptrdiff_t{kChannels} * width * height}};
}

bool Picture::SavePng(const std::filesystem::path& file) const {
  std::string png;
  const auto append = [](void* out, void* bytes, int size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), size);
  };
  // The whole PNG is encoded in memory first, so a failed encoding never touches the file.
  return !pixels.empty() && stbi_write_png_to_func(append, &png, width, height, kChannels, pixels.data(), 0) &&
         WriteFileAtomically(file, png);
}

std::optional<Picture> CaptureScreen(int width, std::string_view skipLayer) {
  SceneRenderer* renderer = SceneRenderer::current();
  if (!renderer) return std::nullopt;
  const Vec2 window = Screen::windowSize();
  if (width <= 0) width = RoundToInt(window.x);
  // The height follows the window's shape: 480 wide from a 1920 by 1080 window gives 270.
  return renderer->Capture(width, std::max(1, RoundToInt(width * window.y / window.x)), skipLayer);
}

POMBLE_COMPONENT(RawImage);

void RawImage::SetPicture(std::shared_ptr<const Picture> picture) {
  // Pictures are compared by pointer, so new pixels need a new Picture to be noticed.
  if (picture != mPicture) mHasChanged = true;
  mPicture = std::move(picture);
}

void RawImage::Draw(Painter& painter) {
  // Returning before the flag is cleared keeps a change pending until the node is next visible.
  if (!mPicture || !painter.IsVisible(node().rect())) return;
  const TextureCache::Key key{reinterpret_cast<uintptr_t>(&kTextureSource), objectId()};
  const TextureRegion* region = painter.textures().Find(key);
  // The exchange stands first so that the flag is cleared on either path. A missing region means
  // that the cache no longer holds the picture, which is then uploaded again.
  if (std::exchange(mHasChanged, false) || !region) region = &painter.textures().Replace(key, ToBitmap(*mPicture));
  painter.DrawRegion(*region, node().rect(), color, additive);
}

}  // namespace pomble
