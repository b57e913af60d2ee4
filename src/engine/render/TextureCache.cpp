/*
 * Packs small pictures onto shelves in shared atlas pages, and gives large or changing ones a
 * texture each, listed in mLargeKeys. Find and Add stamp an entry with the current frame number,
 * and BeginFrame uses that stamp to choose what may go. It handles a pending Forget first, then a
 * crowded atlas, then idle large textures.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <bit>

namespace pomble {
namespace {

constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 4096;
constexpr int kMaxSharedArea = 400 * 400;
constexpr int kMaxSharedSide = 1024;
/// Large pictures that are off screen are kept only while all of them together fit in this.
constexpr size_t kLargeBudget = 40 << 20;
/// A screen that truly needs a second page must not have its atlas rebuilt on every frame.
constexpr int kMinFramesBetweenResets = 600;

size_t BytesOf(const GpuTexture& texture) { return sizeof(uint32_t) * texture.width() * texture.height(); }

/// Shelves come in four heights to each doubling, so that pictures of like size share one.
int ShelfHeight(int height) {
  // The step is a quarter of the largest power of two that fits, but at least 8. A height of 100
  // gives 64 / 4 = 16 and rounds up to 112; a height of 20 gives the minimum of 8 and rounds up to
  // 24.
  const int step = std::max(8, static_cast<int>(std::bit_floor(static_cast<unsigned>(height))) / 4);
  return (height + step - 1) / step * step;
}

}  // namespace

void TextureCache::BeginFrame() {
  ++mFrame;
  if (std::exchange(mShouldForget, false)) {
    mEntries.clear();
    // Must be emptied along with mEntries, because bytes and DropIdleTextures look these keys up
    // with at().
    mLargeKeys.clear();
    ResetAtlas();
  }
  // A third page forces a reset at once, while a second is put up with until 600 frames have
  // passed since the last one.
  if (mPages.size() > 2 || (mPages.size() > 1 && mFrame - mResetFrame > kMinFramesBetweenResets)) ResetAtlas();
  DropIdleTextures();
}

const TextureRegion* TextureCache::Find(const Key& key) {
  const auto found = mEntries.find(key);
  if (found == mEntries.end()) return nullptr;
  found->second.lastFrame = mFrame;
  return &found->second.region;
}

TextureRegion& TextureCache::Add(const Key& key, const Bitmap& bitmap) {
  Entry& entry = mEntries[key];
  entry.lastFrame = mFrame;
  TextureRegion& region = entry.region = {.width = bitmap.width, .height = bitmap.height};
  if (bitmap.empty()) return region;

  if (bitmap.width * bitmap.height > kMaxSharedArea || std::max(bitmap.width, bitmap.height) > kMaxSharedSide) {
    entry.ownTexture = std::make_unique<GpuTexture>(bitmap.width, bitmap.height);
    entry.ownTexture->Upload(bitmap, 0, 0);
    region.texture = entry.ownTexture.get();
    mLargeKeys.push_back(key);
  } else {
    // The repeated edge keeps filtering from reaching a neighbour.
    const Bitmap padded = bitmap.Extruded();
    Shelf& shelf = ShelfFor(padded.width, padded.height);
    shelf.page->Upload(padded, shelf.filled, shelf.y);
    region.texture = shelf.page;
    // Skips the repeated edge, so the region covers just the picture itself.
    region.x = shelf.filled + 1;
    region.y = shelf.y + 1;
    shelf.filled += padded.width;
  }
  region.patches = FindPatches(bitmap);
  return region;
}

const TextureRegion& TextureCache::Replace(const Key& key, const Bitmap& bitmap) {
  Entry& entry = mEntries[key];
  entry.lastFrame = mFrame;
  if (bitmap.empty()) return entry.region = {};
  // Lists the key only the first time, as the texture is kept from then on, even through an empty
  // picture.
  if (!entry.ownTexture) mLargeKeys.push_back(key);
  if (entry.region.width != bitmap.width || entry.region.height != bitmap.height) {
    entry.ownTexture = std::make_unique<GpuTexture>(bitmap.width, bitmap.height);
  }
  entry.ownTexture->Upload(bitmap, 0, 0);
  return entry.region = {.texture = entry.ownTexture.get(), .width = bitmap.width, .height = bitmap.height};
}

size_t TextureCache::bytes() const {
  size_t total = 0;
  for (const auto& page : mPages) total += BytesOf(*page);
  for (const Key& key : mLargeKeys) total += BytesOf(*mEntries.at(key).ownTexture);
  return total;
}

TextureCache::Shelf& TextureCache::ShelfFor(int width, int height) {
  height = ShelfHeight(height);
  for (Shelf& shelf : mShelves) {
    if (shelf.height == height && shelf.filled + width <= kPageWidth) return shelf;
  }
  // New shelves go on the last page, so the last shelf marks how far that page is filled.
  int y = mShelves.empty() ? 0 : mShelves.back().y + mShelves.back().height;
  if (mPages.empty() || y + height > kPageHeight) {
    mPages.push_back(std::make_unique<GpuTexture>(kPageWidth, kPageHeight));
    y = 0;
  }
  return mShelves.emplace_back(mPages.back().get(), y, height, 0);
}

void TextureCache::ResetAtlas() {
  // Entries without a texture of their own go, since the page they point into is about to be
  // packed again from the top.
  std::erase_if(mEntries, [](const auto& entry) { return !entry.second.ownTexture; });
  mShelves.clear();
  mPages.resize(std::min<size_t>(mPages.size(), 1));
  mResetFrame = mFrame;
}

void TextureCache::DropIdleTextures() {
  // Most recently used first, so the budget is spent on those.
  std::ranges::sort(mLargeKeys, std::greater{}, [&](const Key& key) { return mEntries.at(key).lastFrame; });
  size_t kept = 0;
  std::erase_if(mLargeKeys, [&](const Key& key) {
    const Entry& entry = mEntries.at(key);
    kept += BytesOf(*entry.ownTexture);
    // A picture used in the frame just ended has lastFrame equal to mFrame - 1 and stays, even
    // over budget. A 1024 by 1024 texture takes 4 MiB, so ten fit and an idle eleventh goes. The
    // erase comes last in the condition because it frees the entry, and must happen only when the
    // key is dropped too.
    return kept > kLargeBudget && entry.lastFrame < mFrame - 1 && mEntries.erase(key) > 0;
  });
}

}  // namespace pomble
