#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Pieces.h"
#include "engine/render/TextureCache.h"

namespace pomble {

class Graphic;

constexpr Color Greyed(Color color) {
  const float luma = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  return {luma, luma, luma, color.a};
}

/// How a sprite is coloured; see Graphic.
struct Paint {
  static Paint Of(const Graphic& graphic);

  Color color = kWhite;
  Color flash = kClear;
  Color outline = kClear;
  float grey = 0;
  bool additive = false;
};

/// What graphics draw with: it turns rectangles into a DrawList. Clipping is done here, and greyed, flashing and
/// outlined pictures are pictures of their own in the atlas, so none of them ends a batch.
class Painter {
 public:
  /// Undoes the clipping that was added during its life.
  class ClipScope {
   public:
    explicit ClipScope(Painter& painter) : mPainter(painter), mDepth(painter.mEdges.size()) {}
    ClipScope(const ClipScope&) = delete;
    ~ClipScope() { mPainter.mEdges.resize(mDepth); }

   private:
    Painter& mPainter;
    size_t mDepth;
  };

  Painter(DrawList& list, TextureCache& textures, const Affine& worldToPixels, float pixelsPerScreenUnit);

  /// Says which space the rectangles below are in. A graphic starts in its node's.
  void SetSpace(const Affine& toWorld) { mToPixels = mWorldToPixels * toWorld; }
  void SetPixelSpace(const Affine& toPixels) { mToPixels = toPixels; }
  const Affine& toPixels() const { return mToPixels; }
  float pixelsPerScreenUnit() const { return mPixelsPerScreenUnit; }
  TextureCache& textures() { return mTextures; }
  /// Fades all that follows.
  void SetOpacity(float opacity) { mOpacity = opacity; }

  void ClipTo(const Rect& rect);
  /// Keeps what lies on the side of `point` that `inwards` points to.
  void ClipToSide(Vec2 point, Vec2 inwards);
  /// Makes a sprite the shape that drawing is cut to while SetMasked is on.
  void SetMaskShape(Sprite sprite, const Rect& place);
  void SetMasked(bool isMasked) { mIsMasked = isMasked; }
  bool IsVisible(const Rect& place) const;

  void DrawSprite(Sprite sprite, std::span<const Piece> pieces, const Paint& paint);
  void DrawSprite(Sprite sprite, const Piece& piece, const Paint& paint) { DrawSprite(sprite, {&piece, 1}, paint); }
  void DrawRegion(const TextureRegion& region, const Rect& place, Color color, bool additive);
  /// The amounts are in screen units.
  void DrawBlur(const Rect& place, Vec2 radius, Color color);
  void DrawDistortion(const Rect& place, float strength);

 private:
  enum class Variant { Plain, Grey, Silhouette, Rim };
  /// Keeps the points whose distance is not negative.
  struct Edge {
    float Distance(Vec2 point) const { return normal.x * point.x + normal.y * point.y - offset; }

    Vec2 normal;
    float offset;
  };
  using Tint = decltype(Vertex::color);

  Tint TintOf(Color color, bool additive) const;
  int LevelFor(const SpriteData& sprite, std::span<const Piece> pieces) const;
  const TextureRegion& RegionOf(const SpriteData& sprite, Variant variant, int level);
  void DrawVariant(const SpriteData& sprite, std::span<const Piece> pieces, Variant variant, Tint tint,
                   Batch::Kind kind);
  /// Puts the rectangle into mPolygon, clipped. Answers whether anything is left.
  bool Cut(const Rect& place, const Rect& uv, Tint tint);
  void CutAlong(const Edge& edge);
  void AddPolygon(Batch batch);

  DrawList& mList;
  TextureCache& mTextures;
  Affine mWorldToPixels;
  float mPixelsPerScreenUnit;
  Affine mToPixels;
  float mOpacity = 1;
  bool mIsMasked = false;
  /// In pixels; the first four are the screen's.
  std::vector<Edge> mEdges;
  std::vector<Vertex> mPolygon;
  std::vector<Vertex> mUncut;
};

}  // namespace pomble
