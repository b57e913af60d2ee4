#pragma once

#include <memory>
#include <string_view>

#include "engine/render/DrawList.h"
#include "engine/render/RawImage.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace pomble {

/// Draws all scenes as the main camera sees them. Needs a current GL context for its whole life.
class SceneRenderer {
 public:
  SceneRenderer();
  ~SceneRenderer();

  /// The one that exists, or null.
  static SceneRenderer* current() { return mCurrent; }

  void DrawToWindow(int width, int height);
  /// Returns once the picture is finished.
  void DrawOffscreen(int width, int height, std::string_view skipLayer = {});
  Picture Capture(int width, int height, std::string_view skipLayer);

  /// Has the next picture drawn also copied, that many pixels wide. This is far cheaper than Capture, which draws anew.
  void RequestThumbnail(int width) { mThumbnailWidth = width; }
  bool wantsThumbnail() const { return mThumbnailWidth > 0; }
  /// The copy, once. Taking it a frame after it was drawn spares the wait for the graphics card.
  std::optional<Picture> TakeThumbnail();

  int lastDrawCalls() const { return mDrawCalls; }
  size_t textureBytes() const { return mTextures.bytes(); }

 private:
  void Record(int width, int height, std::string_view skipLayer);
  void CopyThumbnail(unsigned framebuffer);

  static inline SceneRenderer* mCurrent = nullptr;
  Renderer mRenderer;
  TextureCache mTextures;
  DrawList mList;
  std::unique_ptr<GpuTexture> mOffscreen, mThumbnail;
  int mThumbnailWidth = 0;
  bool mHasThumbnail = false;
  uint64_t mSceneId = 0;
  int mDrawCalls = 0;
};

}  // namespace pomble
