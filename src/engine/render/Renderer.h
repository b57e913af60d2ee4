#pragma once

#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/Shader.h"

namespace pomble {

/// Hands a DrawList to OpenGL ES 3. Needs a current context for its whole life.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  /// Draws into a framebuffer of the list's size; 0 is the window. Answers the number of draw calls.
  int Render(const DrawList& list, unsigned framebuffer);

 private:
  struct Target {
    unsigned framebuffer;
    int width, height;
  };
  /// A texture to draw into, made again when another size is asked for.
  class Scratch {
   public:
    Target Sized(int width, int height);
    const GpuTexture& texture() const { return *mTexture; }

   private:
    std::unique_ptr<GpuTexture> mTexture;
  };

  void Upload(const DrawList& list);
  void Select(const Target& target);
  void Clear(const Target& target, Color color);
  void Copy(const Target& from, const Target& to);
  void Draw(const Batch& batch, const GpuTexture& picture, const Shader& shader, bool blends);
  void DrawMaskShape(const Batch& batch, const Target& scene);
  /// Leaves the blurred scene in mBlurred.
  void Blur(const Target& scene, Vec2 radius);
  void BlurPass(const Scratch& from, const Target& to, Vec2 step);
  Target HalfSize();

  Shader mPlainShader, mMaskedShader, mBlurShader, mDistortionShader;
  unsigned mVertexArray = 0, mVertexBuffer = 0, mIndexBuffer = 0;
  Scratch mMask, mBehind, mHalf, mBlurred, mHalfBlurred;
  Vec2 mViewSize;
  /// Where the triangle that covers the view lies among the vertices.
  int mCoverVertex = 0;
  int mDrawCalls = 0;
};

}  // namespace pomble
