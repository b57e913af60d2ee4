#pragma once

#include <string_view>

#include "engine/math/Math.h"

namespace pomble {

struct SpriteData;

/// A baked picture. A cheap value, which may be empty; an empty one draws nothing.
class Sprite {
 public:
  static constexpr float kPixelsPerUnit = 100;

  Sprite() = default;
  /// Logs an error and answers an empty sprite if there is none of that name.
  static Sprite Get(std::string_view name);
  /// The same without the error.
  static Sprite Find(std::string_view name);

  explicit operator bool() const { return mData != nullptr; }
  bool operator==(const Sprite&) const = default;
  std::string_view name() const;
  /// In sprite pixels.
  Vec2 size() const;
  /// 0..1 from the lower left.
  Vec2 pivot() const;
  const SpriteData* data() const { return mData; }

 private:
  const SpriteData* mData = nullptr;
};

}  // namespace pomble
