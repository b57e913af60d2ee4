#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <array>

#include "engine/physics/Collider.h"

namespace pomble {

inline b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }

/// A collider's shape under some transform, as Box2D shapes: a capsule is a box and two circles.
class Outline {
 public:
  Outline() = default;
  Outline(const Collider& collider, const Affine& transform);

  int count() const { return mCircleCount + (mHasBox ? 1 : 0); }
  const b2Shape& operator[](int index) const;
  bool Overlaps(const Outline& other) const;
  /// The same but for rounding.
  bool IsLike(const Outline& other) const;

 private:
  void AddCircle(Vec2 center, float radius);
  void AddBox(Vec2 center, Vec2 halfWidth, Vec2 halfHeight);

  std::array<b2CircleShape, 2> mCircles;
  int mCircleCount = 0;
  b2PolygonShape mBox;
  bool mHasBox = false;
  Vec2 mCenter;
  Vec2 mHalfWidth;
  Vec2 mHalfHeight;
};

}  // namespace pomble
