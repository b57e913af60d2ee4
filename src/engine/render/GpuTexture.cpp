/*
 * Owns a GL texture and, once asked for, the framebuffer that draws into it. Storage is set aside
 * at construction, and its contents are undefined until something is uploaded or drawn.
 */
#include "engine/render/GpuTexture.h"

#include <epoxy/gl.h>

#include "engine/render/Bitmap.h"

namespace pomble {

GpuTexture::GpuTexture(int width, int height) : mWidth(width), mHeight(height) {
  glGenTextures(1, &mName);
  Bind(0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // There are no mipmaps, and GL's default filter would treat the texture as incomplete without
  // them.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GpuTexture::~GpuTexture() {
  // GL ignores the name 0, so this is fine if no framebuffer was made.
  glDeleteFramebuffers(1, &mFramebuffer);
  glDeleteTextures(1, &mName);
}

void GpuTexture::Upload(const Bitmap& bitmap, int x, int y) {
  Bind(0);
  // A Bitmap has blue first. Saying so with a BGRA format would make Mesa 22's software renderer drop whole tiles.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_BLUE);
  // Set here and not in the constructor, so a texture that is only drawn into keeps its channels
  // in order.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
}

void GpuTexture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, mName);
}

unsigned GpuTexture::Framebuffer() {
  // Only the first call leaves the framebuffer bound, so callers must bind the returned name
  // themselves.
  if (mFramebuffer == 0) {
    glGenFramebuffers(1, &mFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, mFramebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mName, 0);
  }
  return mFramebuffer;
}

}  // namespace pomble
