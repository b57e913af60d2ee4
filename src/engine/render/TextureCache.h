#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/Patches.h"

namespace pomble {

/// Where a picture lies on the graphics card. An empty picture has no texture.
struct TextureRegion {
  const GpuTexture* texture = nullptr;
  int x = 0, y = 0, width = 0, height = 0;
  /// Where its top left corner lies, y down: from the pen for a glyph, in baked pixels for a sprite.
  int offsetX = 0, offsetY = 0;
  /// The parts worth drawing; at least one unless nothing shows.
  std::vector<Patch> patches;
};

/// Holds the pictures being drawn. Sprites and glyphs are packed into one shared atlas as they are first met, so
/// whatever is on screen together batches together, and what is never seen takes no memory. Large pictures get a
/// texture each. Regions stay valid until the next BeginFrame.
class TextureCache {
 public:
  /// `source` tells sprites and fonts apart, and `variant` the pictures made from one of them.
  struct Key {
    uint64_t source;
    uint64_t variant;
    bool operator==(const Key&) const = default;
  };

  /// Drops large pictures that are out of use, and starts the atlas afresh once it has overflowed.
  void BeginFrame();
  /// Drops everything at the next frame, as little of one scene is seen in the next.
  void Forget() { mShouldForget = true; }

  const TextureRegion* Find(const Key& key);
  TextureRegion& Add(const Key& key, const Bitmap& bitmap);
  /// For a picture that keeps changing, and would soon fill the atlas: it has one texture, which is written over.
  const TextureRegion& Replace(const Key& key, const Bitmap& bitmap);

  size_t bytes() const;

 private:
  struct KeyHash {
    size_t operator()(const Key& key) const { return key.source * 0x9e3779b97f4a7c15 ^ key.variant; }
  };
  struct Entry {
    TextureRegion region;
    std::unique_ptr<GpuTexture> ownTexture;
    int64_t lastFrame = 0;
  };
  /// A row of pictures of about one height.
  struct Shelf {
    GpuTexture* page;
    int y, height, filled;
  };

  Shelf& ShelfFor(int width, int height);
  void ResetAtlas();
  void DropIdleTextures();

  std::unordered_map<Key, Entry, KeyHash> mEntries;
  std::vector<Key> mLargeKeys;
  std::vector<std::unique_ptr<GpuTexture>> mPages;
  std::vector<Shelf> mShelves;
  int64_t mFrame = 0;
  int64_t mResetFrame = 0;
  bool mShouldForget = false;
};

}  // namespace pomble
