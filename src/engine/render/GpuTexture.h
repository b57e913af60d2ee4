#pragma once

namespace pomble {

struct Bitmap;

/// A texture on the graphics card, which may also be drawn into. Needs a current GL context for its whole life.
class GpuTexture {
 public:
  GpuTexture(int width, int height);
  ~GpuTexture();
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;

  int width() const { return mWidth; }
  int height() const { return mHeight; }

  void Upload(const Bitmap& bitmap, int x, int y);
  void Bind(int unit) const;
  /// The framebuffer that draws into it, made on first use.
  unsigned Framebuffer();

 private:
  int mWidth;
  int mHeight;
  unsigned mName = 0;
  unsigned mFramebuffer = 0;
};

}  // namespace pomble
