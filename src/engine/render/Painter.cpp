/*
 * Turns rectangles in the current space into clipped, tinted polygons in pixels and appends them
 * to the DrawList. DrawSprite chooses which versions of a picture to layer, DrawVariant pairs the
 * patches of a cached region with the pieces, Cut leaves a clipped polygon in mPolygon and
 * AddPolygon stores it. Nothing that cuts another polygon may come between those last two. Space,
 * opacity and masking hold until they are set again, while clip edges are kept in pixels and so
 * stay put when the space changes.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <limits>

#include "engine/render/Graphic.h"
#include "engine/render/SpriteData.h"

namespace pomble {
namespace {

/// A sprite drawn much smaller than it was baked is halved, at most this many times, so that it does not sparkle.
constexpr int kMaxLevel = 4;
constexpr float kMaxTexelsPerPixel = 1.9f;
/// In sprite pixels.
constexpr float kRimWidth = 5;
/// Turning blending off takes a draw call, which pays for a sprite that covers this many pixels.
constexpr float kMinOpaqueArea = 120'000;
/// A blur of fewer pixels is faked by fading in one of this many.
constexpr float kMinBlurRadius = 4;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

std::array<Vec2, 4> CornersOf(const Rect& rect) {
  return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

// Needs at least one piece, with the lower left one first and the upper right one last.
Rect BoundsOf(std::span<const Piece> pieces) { return {pieces.front().place.min, pieces.back().place.max}; }

Rect Overlap(const Rect& a, const Rect& b) {
  return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
          {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

/// The part that `part` is of `whole`, as fractions.
Rect FractionsOf(const Rect& part, const Rect& whole) {
  const Vec2 scale{1 / whole.size().x, 1 / whole.size().y};
  return {(part.min - whole.min) * scale, (part.max - whole.min) * scale};
}

/// Opens the sides that are the picture's own, since a rim reaches beyond them.
Rect Opened(const Rect& source) {
  return {{source.min.x > 0 ? source.min.x : -kInfinity, source.min.y > 0 ? source.min.y : -kInfinity},
          {source.max.x < 1 ? source.max.x : kInfinity, source.max.y < 1 ? source.max.y : kInfinity}};
}

/// The lower left corner comes first, though textures run downwards.
Rect UvOf(const TextureRegion& region, const Patch& patch) {
  const Vec2 texel{1.0f / region.texture->width(), 1.0f / region.texture->height()};
  return {Vec2(region.x + patch.left, region.y + patch.bottom) * texel,
          Vec2(region.x + patch.right, region.y + patch.top) * texel};
}

}  // namespace

Paint Paint::Of(const Graphic& graphic) {
  return {.color = graphic.color, .flash = graphic.flash, .grey = graphic.grey, .additive = graphic.additive};
}

Painter::Painter(DrawList& list, TextureCache& textures, const Affine& worldToPixels, float pixelsPerScreenUnit)
    : mList(list), mTextures(textures), mWorldToPixels(worldToPixels), mPixelsPerScreenUnit(pixelsPerScreenUnit) {
  // These edges come before those of a ClipScope, so ending a scope leaves them in place.
  ClipTo({{}, Vec2(list.width, list.height)});
}

void Painter::ClipTo(const Rect& rect) {
  ClipToSide(rect.min, {1, 0});
  ClipToSide(rect.min, {0, 1});
  ClipToSide(rect.max, {-1, 0});
  ClipToSide(rect.max, {0, -1});
}

void Painter::ClipToSide(Vec2 point, Vec2 inwards) {
  // Transforms the direction of the side and not its normal, because skew and uneven scale do not
  // keep right angles. The quarter turn back would point outwards in a mirrored space, which the
  // determinant's sign corrects. The normal is not brought to length 1, so only the sign and the
  // ratios of distances mean anything.
  const Vec2 along = mToPixels.Vector({inwards.y, -inwards.x});
  Edge edge{Vec2{-along.y, along.x} * Sign(mToPixels.determinant()), 0};
  edge.offset = edge.Distance(mToPixels.Point(point));
  mEdges.push_back(edge);
}

bool Painter::IsVisible(const Rect& place) const {
  // A space squashed flat shows nothing, and the negated test turns away NaN too.
  if (!(std::abs(mToPixels.determinant()) > 0)) return false;
  std::array<Vec2, 4> corners = CornersOf(place);
  for (Vec2& corner : corners) corner = mToPixels.Point(corner);
  // Rejects a rectangle only if a single edge has all four corners outside or on it. One that
  // passes may still be clipped to nothing by Cut.
  return std::ranges::all_of(mEdges, [&](const Edge& edge) {
    return std::ranges::any_of(corners, [&](Vec2 corner) { return edge.Distance(corner) > 0; });
  });
}

void Painter::SetMaskShape(Sprite sprite, const Rect& place) {
  // AddPolygon joins the shape's polygons to this batch and gives it their texture. Without pieces
  // the batch stays empty. Masking is switched off here, so SetMasked(true) has to come after this
  // call.
  mList.batches.push_back({.kind = Batch::Kind::MaskShape, .firstIndex = static_cast<uint32_t>(mList.indices.size())});
  mIsMasked = false;
  const std::vector<Piece> pieces = Slice(sprite, place);
  if (!pieces.empty())
    DrawVariant(*sprite.data(), pieces, Variant::Plain, {255, 255, 255, 255}, Batch::Kind::MaskShape);
}

void Painter::DrawSprite(Sprite sprite, std::span<const Piece> pieces, const Paint& paint) {
  const float alpha = Clamp01(paint.color.a);
  if (!sprite || pieces.empty() || alpha * mOpacity <= 0 || !IsVisible(BoundsOf(pieces))) return;
  const auto draw = [&](Variant variant, Color color, float strength) {
    if (strength <= 0) return;
    const Tint tint = TintOf(color.WithAlpha(alpha * Clamp01(strength)), paint.additive);
    const Vec2 size = BoundsOf(pieces).size();
    // A tint alpha of 255 rules out both fading and additive drawing. The determinant turns the
    // area into pixels: at double scale, 200 by 150 units are 120,000 pixels.
    const bool mayBeOpaque =
        tint[3] == 255 && !mIsMasked && std::abs(size.x * size.y * mToPixels.determinant()) >= kMinOpaqueArea;
    DrawVariant(*sprite.data(), pieces, variant, tint, mayBeOpaque ? Batch::Kind::Opaque : Batch::Kind::Blended);
  };
  draw(Variant::Rim, paint.outline, paint.outline.a);
  // The plain picture stays at full strength under the grey one until grey reaches 1. Drawn at 0.7
  // with grey at 0.3 on top, the two would let 0.3 * 0.7 = 0.21 of the background through.
  draw(Variant::Plain, paint.color, paint.grey < 1 ? 1 : 0);
  draw(Variant::Grey, Greyed(paint.color), paint.grey);
  draw(Variant::Silhouette, paint.flash, paint.flash.a);
}

void Painter::DrawRegion(const TextureRegion& region, const Rect& place, Color color, bool additive) {
  if (!region.texture) return;
  if (Cut(place, UvOf(region, {0, 0, region.width, region.height}), TintOf(color, additive))) {
    AddPolygon({.texture = region.texture});
  }
}

void Painter::DrawBlur(const Rect& place, Vec2 radius, Color color) {
  const Vec2 pixels = radius * mPixelsPerScreenUnit;
  // A radius of 1 pixel gives a fade of 0.25: the darkening is drawn in full, then the blur at a
  // quarter of its strength. The darkening has to come first, since DrawSprite overwrites
  // mPolygon.
  const float fade = Clamp01(std::max(pixels.x, pixels.y) / kMinBlurRadius);
  if (fade < 1) {
    const float shade = 1 - (color.r + color.g + color.b) / 3;
    DrawSprite(Sprite::Find("white"), {place}, {.color = kBlack.WithAlpha(shade * color.a)});
  }
  const Tint tint = TintOf(color.WithAlpha(color.a * fade), false);
  if (tint[3] == 0 || !Cut(place, {}, tint)) return;

  const Vec2 screen(mList.width, mList.height);
  // Texture coordinates become the place on the screen, so x = 960 on a screen 1920 wide gives
  // 0.5.
  for (Vertex& vertex : mPolygon) vertex.uv = {vertex.position.x / screen.x, vertex.position.y / screen.y};
  // The polygon is convex, so having a vertex at each corner of the screen means that it covers
  // everything between them.
  const bool coversScreen = std::ranges::all_of(CornersOf({{}, screen}), [&](Vec2 corner) {
    return std::ranges::any_of(mPolygon,
                               [&](const Vertex& vertex) { return Distance(vertex.position, corner) < 0.5f; });
  });
  AddPolygon({.kind = Batch::Kind::Blur, .amount = pixels, .blursAll = coversScreen && tint[3] == 255 && !mIsMasked});
}

void Painter::DrawDistortion(const Rect& place, float strength) {
  const float pixels = strength * mOpacity * mPixelsPerScreenUnit;
  // A negative strength is drawn too. The coordinates run from -1 to 1, which keeps 0 at the
  // middle of the place even if part of it is clipped off.
  if (pixels != 0 && Cut(place, {{-1, -1}, {1, 1}}, {})) {
    AddPolygon({.kind = Batch::Kind::Distortion, .amount = {pixels, pixels}});
  }
}

Painter::Tint Painter::TintOf(Color color, bool additive) const {
  const float alpha = Clamp01(color.a * mOpacity);
  // Colours are multiplied by their alpha, so an additive one only needs an alpha of 0 to go
  // through the same blending. Red at half opacity gives 128, 0, 0, 128, or 128, 0, 0, 0 when
  // additive.
  const auto byte = [alpha](float value) { return static_cast<uint8_t>(std::lround(Clamp01(value) * alpha * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(additive ? 0 : 1)};
}

int Painter::LevelFor(const SpriteData& sprite, std::span<const Piece> pieces) const {
  // The corner of a nine-slice comes first, and it is there that detail shows.
  const Vec2 texels = pieces.front().source.size() * Vec2(sprite.record.bakedWidth, sprite.record.bakedHeight);
  const Vec2 pixels = pieces.front().place.size() * Vec2{mToPixels.xAxis.length(), mToPixels.yAxis.length()};
  // The axis that is shrunk least decides, so a picture squashed one way keeps its detail the
  // other way.
  float texelsPerPixel = std::min(std::abs(texels.x / pixels.x), std::abs(texels.y / pixels.y));
  int level = 0;
  // 8 texels per pixel go to 4, 2 and 1, which is level 3.
  for (; level < kMaxLevel && texelsPerPixel > kMaxTexelsPerPixel; texelsPerPixel /= 2) ++level;
  return level;
}

const TextureRegion& Painter::RegionOf(const SpriteData& sprite, Variant variant, int level) {
  // A level is at most 4 and fits below the variant: Rim is 3, so at level 2 it gives 3 * 256 + 2
  // = 770.
  const TextureCache::Key key{reinterpret_cast<uintptr_t>(&sprite), static_cast<uint64_t>(variant) << 8 | level};
  if (const TextureRegion* known = mTextures.Find(key)) return *known;

  const SpriteRecord& record = sprite.record;
  const int step = 1 << level;
  // Both stay in baked pixels however often the picture is halved, and DrawVariant scales region
  // pixels back up to match. With a trim of 10 at level 2, padding by 4 leaves 6, and region pixel
  // 1 lands on 6 + 4 = 10 again.
  int left = record.trimX, top = record.trimY;
  Bitmap bitmap = sprite.LoadPixels();
  if (level > 0 && !bitmap.empty()) {
    // Gives back enough of the trimmed margin to keep a clear pixel around the smaller picture.
    const int padLeft = std::min(left, step), padTop = std::min(top, step);
    bitmap = bitmap.Padded(padLeft, padTop, std::min(record.bakedWidth - left - bitmap.width, step),
                           std::min(record.bakedHeight - top - bitmap.height, step));
    left -= padLeft;
    top -= padTop;
    for (int i = 0; i < level; ++i) bitmap = bitmap.Halved();
  }
  if (variant == Variant::Grey) bitmap = bitmap.Greyed();
  if (variant == Variant::Silhouette) bitmap = bitmap.Silhouette();
  if (variant == Variant::Rim) {
    // The radius is in pixels of the halved picture: baked at twice its size and halved once, 5 *
    // 2 / 2 = 5, which moves the corner by 10 baked pixels. It is at least 1, so a small picture
    // keeps its rim.
    const int radius = std::max(1, RoundToInt(kRimWidth * record.bakedWidth / record.width / step));
    bitmap = bitmap.Spread(radius);
    left -= radius * step;
    top -= radius * step;
  }
  TextureRegion& region = mTextures.Add(key, bitmap);
  region.offsetX = left;
  region.offsetY = top;
  return region;
}

void Painter::DrawVariant(const SpriteData& sprite, std::span<const Piece> pieces, Variant variant, Tint tint,
                          Batch::Kind kind) {
  const int level = LevelFor(sprite, pieces);
  const TextureRegion& region = RegionOf(sprite, variant, level);
  // Gives fractions of the whole untrimmed picture with y upwards, the terms in which a piece
  // states its source.
  const auto toSource = [&](int x, int y) {
    return Vec2{static_cast<float>(region.offsetX + (x << level)) / sprite.record.bakedWidth,
                1 - static_cast<float>(region.offsetY + (y << level)) / sprite.record.bakedHeight};
  };
  for (const Patch& patch : region.patches) {
    const Rect covered{toSource(patch.left, patch.bottom), toSource(patch.right, patch.top)};
    // Only solid patches may skip blending, so one sprite can need both kinds of batch.
    const Batch batch{kind == Batch::Kind::Opaque && !patch.isOpaque ? Batch::Kind::Blended : kind, region.texture};
    for (const Piece& piece : pieces) {
      const Rect shown = Overlap(covered, variant == Variant::Rim ? Opened(piece.source) : piece.source);
      if (shown.size().x <= 0 || shown.size().y <= 0) continue;
      // For a rim these fractions can go below 0 or above 1, which puts the place outside the
      // piece: a start of -0.1 begins a tenth of its width to the left.
      const Rect place = PartOf(piece.place, FractionsOf(shown, piece.source));
      if (Cut(place, PartOf(UvOf(region, patch), FractionsOf(shown, covered)), tint)) AddPolygon(batch);
    }
  }
}

bool Painter::Cut(const Rect& place, const Rect& uv, Tint tint) {
  const std::array<Vec2, 4> corners = CornersOf(place), uvs = CornersOf(uv);
  mPolygon.resize(corners.size());
  for (size_t i = 0; i < corners.size(); ++i) mPolygon[i] = {mToPixels.Point(corners[i]), uvs[i], tint};
  for (const Edge& edge : mEdges) {
    const auto isInside = [&](const Vertex& vertex) { return edge.Distance(vertex.position) >= 0; };
    // An emptied polygon counts as inside, so the remaining edges pass it by and the count below
    // turns it down.
    if (!std::ranges::all_of(mPolygon, isInside)) CutAlong(edge);
  }
  return mPolygon.size() >= 3;
}

void Painter::CutAlong(const Edge& edge) {
  // The vertices are read from one buffer and written to the other, so the references below
  // survive the growth of mPolygon.
  mUncut.swap(mPolygon);
  mPolygon.clear();
  for (size_t i = 0; i < mUncut.size(); ++i) {
    const Vertex &from = mUncut[i], &to = mUncut[(i + 1) % mUncut.size()];
    const bool isFromInside = edge.Distance(from.position) >= 0;
    if (isFromInside) mPolygon.push_back(from);
    if (isFromInside == (edge.Distance(to.position) >= 0)) continue;
    // Always measured from the inside, so that an upright rectangle stays exactly one.
    const Vertex &inside = isFromInside ? from : to, &outside = isFromInside ? to : from;
    const float depth = edge.Distance(inside.position);
    // With 3 inside and 1 outside, t is 3 / (3 + 1) = 0.75. The divisor cannot be zero, as the
    // outside distance is strictly negative.
    const float t = depth / (depth - edge.Distance(outside.position));
    mPolygon.push_back(
        {LerpUnclamped(inside.position, outside.position, t), LerpUnclamped(inside.uv, outside.uv, t), inside.color});
  }
}

void Painter::AddPolygon(Batch batch) {
  batch.isMasked = mIsMasked;
  batch.firstIndex = mList.indices.size();
  Batch* last = mList.batches.empty() ? nullptr : &mList.batches.back();
  if (last && last->kind == Batch::Kind::MaskShape && batch.kind == last->kind) last->texture = batch.texture;
  // Blurs and distortions carry no texture, so they never join the batch before them.
  const bool continues = last && batch.texture && last->texture == batch.texture && last->kind == batch.kind &&
                         last->isMasked == batch.isMasked;
  if (!continues) last = &mList.batches.emplace_back(batch);

  const auto first = static_cast<uint32_t>(mList.vertices.size());
  mList.vertices.insert(mList.vertices.end(), mPolygon.begin(), mPolygon.end());
  // Clipping by straight edges keeps the polygon convex, so a fan from its first vertex fills it:
  // four corners give 0 1 2 and 0 2 3.
  for (uint32_t i = 2; i < mPolygon.size(); ++i) {
    for (const uint32_t corner : {0u, i - 1, i}) mList.indices.push_back(first + corner);
  }
  last->indexCount = mList.indices.size() - last->firstIndex;
}

}  // namespace pomble
