/*
 * Turns the scene tree into a DrawList and has it rendered to the window or to a texture of its
 * own. Each draw first records the list afresh, then renders it, then serves a waiting thumbnail
 * request from the finished framebuffer. The list, the texture cache and the target textures are
 * reused from frame to frame. Pictures are read back from textures only, either at once for a
 * capture or later for a thumbnail.
 */
#include "engine/render/SceneRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Effects.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scenes.h"

namespace pomble {
namespace {

/// Clips to every mask around an item, and answers the innermost that has a shape.
const Mask* ApplyClips(Painter& painter, const DrawOrder& order, int innermost) {
  const Mask* shaped = nullptr;
  // The walk goes from the inside out and ends at -1, so the first mask found with a sprite is the
  // innermost.
  for (int i = innermost; i >= 0; i = order.clips[i].outer) {
    const Mask& mask = *order.clips[i].mask;
    painter.SetSpace(mask.node().drawTransform());
    painter.ClipTo(mask.node().rect());
    if (!shaped && mask.maskSprite) shaped = &mask;
  }
  return shaped;
}

void PaintAll(Painter& painter, const DrawOrder& order) {
  int clipOfShape = -1;
  for (const DrawOrder::Item& item : order.items) {
    const Painter::ClipScope scope(painter);
    const Mask* shaped = ApplyClips(painter, order, item.inherited.clip);
    // A shape stays in place until another is set, so items with the same innermost clip share it,
    // even with unmasked items between them.
    if (shaped && item.inherited.clip != clipOfShape) {
      painter.SetSpace(shaped->node().drawTransform());
      // If the shape is out of view, so is all that it would let through. The remembered clip
      // stays unchanged, because no shape was set.
      if (!painter.IsVisible(shaped->node().rect())) continue;
      painter.SetMaskShape(shaped->maskSprite, shaped->node().rect());
      clipOfShape = item.inherited.clip;
    }
    painter.SetMasked(shaped != nullptr);
    painter.SetOpacity(item.inherited.opacity);
    // Clipping has left the painter in the space of a mask, so the item's own space must be set
    // last.
    painter.SetSpace(item.graphic->node().drawTransform());
    item.graphic->Draw(painter);
  }
}

GpuTexture& Sized(std::unique_ptr<GpuTexture>& texture, int width, int height) {
  if (!texture || texture->width() != width || texture->height() != height) {
    texture = std::make_unique<GpuTexture>(width, height);
  }
  return *texture;
}

Picture ReadBack(GpuTexture& texture) {
  const int width = texture.width(), height = texture.height();
  const ptrdiff_t stride = ptrdiff_t{4} * width;
  std::vector<uint8_t> upsideDown(stride * height);
  glBindFramebuffer(GL_FRAMEBUFFER, texture.Framebuffer());
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
  Picture picture{width, height, std::vector<uint8_t>(upsideDown.size())};
  for (int y = 0; y < height; ++y) {
    // GL delivers the bottom row first and a Picture starts at the top: of 3 rows, row 0 goes to
    // row 2.
    std::copy_n(&upsideDown[y * stride], stride, &picture.pixels[(height - 1 - y) * stride]);
  }
  // Blending may leave any alpha in the target, yet the picture is meant to look as it does on
  // screen, so it is made opaque.
  for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
  return picture;
}

}  // namespace

SceneRenderer::SceneRenderer() { mCurrent = this; }

SceneRenderer::~SceneRenderer() { mCurrent = nullptr; }

void SceneRenderer::DrawToWindow(int width, int height) {
  Record(width, height, {});
  mDrawCalls = mRenderer.Render(mList, 0);
  // The window's content is only dependable until its buffers are swapped, so the copy is made
  // right after drawing.
  CopyThumbnail(0);
}

void SceneRenderer::DrawOffscreen(int width, int height, std::string_view skipLayer) {
  const unsigned framebuffer = Sized(mOffscreen, width, height).Framebuffer();
  Record(width, height, skipLayer);
  mDrawCalls = mRenderer.Render(mList, framebuffer);
  CopyThumbnail(framebuffer);
  glFinish();
}

Picture SceneRenderer::Capture(int width, int height, std::string_view skipLayer) {
  // This is a full draw: it replaces the recorded list and the count of draw calls, and it also
  // serves a waiting thumbnail request.
  DrawOffscreen(width, height, skipLayer);
  return ReadBack(*mOffscreen);
}

void SceneRenderer::CopyThumbnail(unsigned framebuffer) {
  if (!wantsThumbnail()) return;
  // Resetting the width ends the request, so each one yields one copy. 320 wide from 1920 by 1080
  // gives a height of 180.
  const int width = std::exchange(mThumbnailWidth, 0), height = std::max(1, width * mList.height / mList.width);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, Sized(mThumbnail, width, height).Framebuffer());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, mList.width, mList.height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  mHasThumbnail = true;
}

std::optional<Picture> SceneRenderer::TakeThumbnail() {
  // The texture outlives the taking and is reused, so the flag alone tells whether its copy is
  // new.
  if (!std::exchange(mHasThumbnail, false)) return std::nullopt;
  return ReadBack(*mThumbnail);
}

void SceneRenderer::Record(int width, int height, std::string_view skipLayer) {
  const uint64_t sceneId = Scenes::current().objectId();
  // Textures are kept from frame to frame and are told to be forgotten only when the current scene
  // is another one.
  if (std::exchange(mSceneId, sceneId) != sceneId) mTextures.Forget();
  mTextures.BeginFrame();

  const Camera& camera = Camera::main();
  mList.width = width;
  mList.height = height;
  mList.background = camera.background;
  mList.vertices.clear();
  mList.indices.clear();
  mList.batches.clear();

  const Vec2 scale{width / Screen::size().x, height / Screen::size().y};
  // World points go through the inverse of the camera's transform to the screen and are then
  // scaled to the target's pixels, so a target twice as wide as the screen doubles x.
  Painter painter(mList, mTextures, Affine::From({}, 0, scale) * camera.screenToWorld().inverse(), scale.x);
  PaintAll(painter, DrawOrder(Scenes::root(), skipLayer));
}

}  // namespace pomble
