/*
 * Looks sprites up by name in an index read once for each asset root, and unpacks their pixels on
 * demand. A Sprite is just a pointer into that registry, so entries must never move or vanish once
 * handed out. The index holds only sizes and offsets, while the pixels stay in the pack files
 * until LoadPixels is called.
 */
#include "engine/render/Sprite.h"

#include <lz4.h>

#include <fstream>
#include <map>

#include "engine/io/Assets.h"
#include "engine/io/Log.h"
#include "engine/render/SpriteData.h"

namespace pomble {
namespace {

using Registry = std::map<std::string, SpriteData, std::less<>>;

constexpr SpriteRecord kWhiteRecord{.name = {"white"},
                                    .width = 100,
                                    .height = 100,
                                    .pivotX = 50,
                                    .pivotY = 50,
                                    .bakedWidth = 2,
                                    .bakedHeight = 2,
                                    .trimWidth = 2,
                                    .trimHeight = 2};

Registry ReadIndex(const std::filesystem::path& folder) {
  // The built-in white goes in first, and emplace keeps existing entries, so a record of the same
  // name cannot replace it. Among duplicates in the file the first wins.
  Registry sprites{{kWhiteRecord.name.data(), {kWhiteRecord}}};
  std::ifstream index(folder / kSpriteIndexFile, std::ios::binary);
  // A missing file or an incomplete last record simply ends the loop, leaving what was read so
  // far.
  for (SpriteRecord record; index.read(reinterpret_cast<char*>(&record), sizeof record);) {
    // A name that fills its whole array would have no terminator, and it is used as a C string
    // below.
    record.name.back() = record.pack.back() = '\0';
    sprites.emplace(record.name.data(), SpriteData{record, folder});
  }
  return sprites;
}

/// Each asset root keeps its own, so that no sprite dangles when a test switches to its fixtures.
const Registry& Sprites() {
  // Map entries keep their addresses when others are added, which the pointers inside Sprite
  // depend on.
  static std::map<std::string, Registry> byRoot;
  const auto [entry, isNew] = byRoot.try_emplace(Assets::Root().native());
  if (isNew) entry->second = ReadIndex(Assets::Path("art"));
  return entry->second;
}

}  // namespace

Bitmap SpriteData::LoadPixels() const {
  // The built-in sprite has no pack, so its bitmap is filled with opaque white.
  if (folder.empty()) return {record.trimWidth, record.trimHeight, 0xffffffff};
  Bitmap bitmap(record.trimWidth, record.trimHeight);
  if (bitmap.empty()) return bitmap;

  const std::filesystem::path path = folder / record.pack.data();
  std::ifstream pack(path, std::ios::binary);
  std::string packed(record.length, '\0');
  pack.seekg(record.offset).read(packed.data(), record.length);
  const int size = static_cast<int>(bitmap.pixels.size() * sizeof(uint32_t));
  auto* out = reinterpret_cast<char*>(bitmap.pixels.data());
  // A short read fails the stream and is never unpacked. The data must then fill the bitmap
  // exactly, for example 512 bytes for 16 by 8 pixels.
  if (pack && LZ4_decompress_safe(packed.data(), out, static_cast<int>(record.length), size) == size) return bitmap;
  Log::Error("{}: the sprite {} cannot be read", path.string(), record.name.data());
  return {};
}

Sprite Sprite::Find(std::string_view name) {
  const Registry& sprites = Sprites();
  Sprite sprite;
  if (const auto found = sprites.find(name); found != sprites.end()) sprite.mData = &found->second;
  return sprite;
}

Sprite Sprite::Get(std::string_view name) {
  const Sprite sprite = Find(name);
  if (!sprite) Log::Error("There is no sprite \"{}\"", name);
  return sprite;
}

std::string_view Sprite::name() const { return mData ? mData->record.name.data() : ""; }

Vec2 Sprite::size() const { return mData ? Vec2{mData->record.width, mData->record.height} : Vec2{}; }

Vec2 Sprite::pivot() const {
  if (!mData) return {0.5f, 0.5f};
  const SpriteRecord& record = mData->record;
  // The record measures down from the top and the result up from the bottom: a pivotY of 25 in a
  // height of 100 gives 0.75.
  return {record.pivotX / record.width, 1 - record.pivotY / record.height};
}

}  // namespace pomble
