/*
 * Turns a collider and a transform into Box2D shapes. The constructor works the transform into a
 * centre and two half-axes and builds circles and a box from them. Overlaps tests the shapes pair
 * by pair, while IsLike compares only the count, centres and axes.
 */
#include "engine/physics/Outline.h"

#include <box2d/b2_collision.h>

#include <algorithm>

namespace pomble {
namespace {

/// Box2D refuses polygons thinner than about this.
constexpr float kThinnest = 0.01f;
constexpr float kRounding = 1e-3f;

}  // namespace

Outline::Outline(const Collider& collider, const Affine& transform) : mCenter(transform.Point(collider.offset)) {
  const bool isCircle = collider.shape == ColliderShape::Circle;
  const Vec2 half = isCircle ? Vec2{collider.radius, collider.radius} : collider.extent / 2;
  mHalfWidth = transform.xAxis * half.x;
  mHalfHeight = transform.yAxis * half.y;

  if (collider.shape == ColliderShape::Box) {
    AddBox(mCenter, mHalfWidth, mHalfHeight);
    return;
  }
  const auto [across, along] = std::ranges::minmax(mHalfWidth, mHalfHeight, {}, &Vec2::length);
  if (isCircle) {
    // Under uneven scale the longer axis sets the radius, since Box2D has no ellipse.
    AddCircle(mCenter, along.length());
    return;
  }
  // Extent 2 by 6 without scaling gives half-axes 1 and 3: circles of radius 1 at 2 either side of
  // the centre, and a box of half-size 1 by 2 between them.
  const Vec2 toCap = along.normalized() * (along.length() - across.length());
  AddCircle(mCenter + toCap, across.length());
  AddCircle(mCenter - toCap, across.length());
  AddBox(mCenter, across, toCap);
}

void Outline::AddCircle(Vec2 center, float radius) {
  mCircles[mCircleCount].m_p = ToBox2d(center);
  mCircles[mCircleCount++].m_radius = radius;
}

void Outline::AddBox(Vec2 center, Vec2 halfWidth, Vec2 halfHeight) {
  const float area = std::abs(Affine{halfWidth, halfHeight}.determinant());
  // For perpendicular axes, this asks whether the shorter one is at most kThinnest. A capsule as
  // wide as it is long has no middle part, so it ends here and consists of its circles.
  if (area <= kThinnest * std::max({halfWidth.length(), halfHeight.length(), kThinnest})) return;
  const std::array corners{ToBox2d(center - halfWidth - halfHeight), ToBox2d(center + halfWidth - halfHeight),
                           ToBox2d(center + halfWidth + halfHeight), ToBox2d(center - halfWidth + halfHeight)};
  mBox.Set(corners.data(), corners.size());
  mHasBox = true;
}

const b2Shape& Outline::operator[](int index) const {
  if (index < mCircleCount) return mCircles[index];
  return mBox;
}

bool Outline::Overlaps(const Outline& other) const {
  const float reach =
      mHalfWidth.length() + mHalfHeight.length() + other.mHalfWidth.length() + other.mHalfHeight.length();
  // No point lies further from its centre than both half-axes together, so distant pairs are ruled
  // out cheaply.
  if (Distance(mCenter, other.mCenter) > reach) return false;
  // The coordinates are already transformed, so both sides get the identity.
  const b2Transform same(b2Vec2(0, 0), b2Rot(0));
  for (int i = 0; i < count(); ++i) {
    for (int j = 0; j < other.count(); ++j) {
      if (b2TestOverlap(&(*this)[i], 0, &other[j], 0, same, same)) return true;
    }
  }
  return false;
}

bool Outline::IsLike(const Outline& other) const {
  // A mirror turns a half-axis round and leaves the shape as it is.
  const auto isSameAxis = [](Vec2 a, Vec2 b) { return std::min(Distance(a, b), Distance(a, -b)) < kRounding; };
  return count() == other.count() && Distance(mCenter, other.mCenter) < kRounding &&
         isSameAxis(mHalfWidth, other.mHalfWidth) && isSameAxis(mHalfHeight, other.mHalfHeight);
}

}  // namespace pomble
