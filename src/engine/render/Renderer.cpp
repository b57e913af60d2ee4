/*
 * Plays a DrawList batch by batch into a framebuffer. All vertices go up at once, in view
 * coordinates that the shaders scale to whatever target is selected, so the same batches fit a
 * full or a half size scene. Masks, blurs and distortions go through scratch textures that are
 * kept between frames. The order of the batches matters: a mask shape serves the masked batches
 * after it, and blur and distortion read what has been drawn so far. Steps that bind another
 * target must select the scene again before drawing goes on.
 */
#include "engine/render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace pomble {
namespace {

// Nearly everything goes through this one, and a software renderer pays for each instruction in every pixel.
constexpr const char* kPlainCode = "vec4 Shade() { return texture(picture, uv) * color; }";

// The mask scales all four channels, because the colours are premultiplied by alpha.
constexpr const char* kMaskedCode = "vec4 Shade() { return texture(picture, uv) * color * texture(mask, screenUv).a; }";

// Nine Gaussian taps for the price of five, since filtering mixes the neighbours.
constexpr const char* kBlurCode = R"(
vec4 Pair(float steps) { return texture(picture, screenUv + amount * steps) + texture(picture, screenUv - amount * steps); }
vec4 Shade() {
  return vec4((texture(picture, screenUv) * 0.2270 + Pair(1.3846) * 0.3162 + Pair(3.2308) * 0.0703).rgb, 1.0);
})";

// Here uv is an offset from the centre, with the rim at length 1. The second sine is zero at the
// centre and the rim, so the rings fade out without a seam. At uv (0.125, 0) the sines are 1 and
// 0.38, which pushes the lookup by 0.38 of the amount. The lower bound of 0.01 avoids a division
// by zero.
constexpr const char* kDistortionCode = R"(
vec4 Shade() {
  float radius = min(length(uv), 1.0);
  vec2 push = uv * sin(radius * 12.566) * sin(radius * 3.1416) / max(radius, 0.01);
  return vec4(texture(picture, screenUv + push * amount).rgb, 1.0);
})";

/// Blurring is done at this fraction of the size.
constexpr int kBlurReduction = 4;
/// The radius, in texels, that one pass of kBlurCode has.
constexpr float kBlurPassRadius = 2.5f;
constexpr int kMaxBlurPasses = 4;

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }  // NOLINT(performance-no-int-to-ptr)

}  // namespace

Renderer::Target Renderer::Scratch::Sized(int width, int height) {
  // A tiny view divided by the blur reduction would otherwise ask for a texture without pixels.
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (!mTexture || mTexture->width() != width || mTexture->height() != height) {
    // Another size destroys the old texture, so a Target from an earlier call is then no longer
    // valid.
    mTexture = std::make_unique<GpuTexture>(width, height);
  }
  return {mTexture->Framebuffer(), width, height};
}

Renderer::Renderer()
    : mPlainShader(kPlainCode), mMaskedShader(kMaskedCode), mBlurShader(kBlurCode), mDistortionShader(kDistortionCode) {
  glGenVertexArrays(1, &mVertexArray);
  glGenBuffers(1, &mVertexBuffer);
  glGenBuffers(1, &mIndexBuffer);
  glBindVertexArray(mVertexArray);
  // The attribute pointers below record the array buffer bound at this moment. That binding is not
  // part of the vertex array, and Upload relies on it staying in place.
  glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, color)));
  for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
  // Source colours are taken as they are because they already contain their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

Renderer::~Renderer() {
  glDeleteBuffers(1, &mIndexBuffer);
  glDeleteBuffers(1, &mVertexBuffer);
  glDeleteVertexArrays(1, &mVertexArray);
}

int Renderer::Render(const DrawList& list, unsigned framebuffer) {
  mDrawCalls = 0;
  mViewSize = Vec2(list.width, list.height);
  Upload(list);

  // What will be seen only through a blur is drawn at half the size.
  const Target output{framebuffer, list.width, list.height};
  const Batch* lastFullBlur = nullptr;
  // Everything before the last batch that blurs the whole view goes to the half size scene, and
  // the rest to the output. Without such a batch the output is used from the start.
  for (const Batch& batch : list.batches) lastFullBlur = batch.blursAll ? &batch : lastFullBlur;
  Target scene = lastFullBlur ? HalfSize() : output;
  Clear(scene, list.background.WithAlpha(1));

  for (const Batch& batch : list.batches) {
    const Shader& shader = batch.isMasked ? mMaskedShader : mPlainShader;
    switch (batch.kind) {
      case Batch::Kind::Blended:
      case Batch::Kind::Opaque:
        Draw(batch, *batch.texture, shader, batch.kind == Batch::Kind::Blended);
        break;
      case Batch::Kind::MaskShape:
        DrawMaskShape(batch, scene);
        break;
      case Batch::Kind::Blur:
        Blur(scene, batch.amount);
        // The switch has to come after Blur has read the half size scene and before the result is
        // drawn. That draw is unblended, so it replaces what the output held.
        if (&batch == lastFullBlur) scene = output;
        Select(scene);
        Draw(batch, mBlurred.texture(), shader, !batch.blursAll);
        break;
      case Batch::Kind::Distortion:
        // A texture cannot be sampled while it is being drawn into, so the distortion reads a copy
        // of the scene.
        Copy(scene, mBehind.Sized(scene.width, scene.height));
        Select(scene);
        Draw(batch, mBehind.texture(), mDistortionShader, false);
        break;
    }
  }
  return mDrawCalls;
}

void Renderer::Upload(const DrawList& list) {
  // One triangle of twice the view's size covers it all: for 800 by 600 the corners are (0, 0),
  // (1600, 0) and (0, 1200), and the far corner (800, 600) lies on its long side.
  const std::array<Vertex, 3> cover{{{{0, 0}}, {{2 * mViewSize.x, 0}}, {{0, 2 * mViewSize.y}}}};
  const auto bytes = static_cast<GLsizeiptr>(list.vertices.size() * sizeof(Vertex));
  mCoverVertex = static_cast<int>(list.vertices.size());
  // Fresh storage each frame lets the driver keep the old one for draws still under way. The cover
  // triangle goes behind the list's vertices, so the indices stay as they are.
  glBufferData(GL_ARRAY_BUFFER, bytes + sizeof cover, nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, list.vertices.data());
  glBufferSubData(GL_ARRAY_BUFFER, bytes, sizeof cover, cover.data());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.indices.size() * sizeof(uint32_t), list.indices.data(), GL_STREAM_DRAW);
}

void Renderer::Select(const Target& target) {
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(0, 0, target.width, target.height);
}

void Renderer::Clear(const Target& target, Color color) {
  Select(target);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::Copy(const Target& from, const Target& to) {
  // A scene that is already drawn at half size is its own half, so Blur has nothing to copy.
  if (from.framebuffer == to.framebuffer) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer);
  glBlitFramebuffer(0, 0, from.width, from.height, 0, 0, to.width, to.height, GL_COLOR_BUFFER_BIT,
                    from.width == to.width ? GL_NEAREST : GL_LINEAR);
}

void Renderer::Draw(const Batch& batch, const GpuTexture& picture, const Shader& shader, bool blends) {
  // The amount turns from view units into a fraction of the view, as screenUv is: 16 in a view 800
  // wide becomes 0.02.
  shader.Use(mViewSize, {batch.amount.x / mViewSize.x, batch.amount.y / mViewSize.y});
  // The mask texture exists only once a mask shape has been drawn, so a masked batch must come
  // after one.
  if (batch.isMasked) mMask.texture().Bind(1);
  picture.Bind(0);
  blends ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
  glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, Offset(batch.firstIndex * sizeof(uint32_t)));
  ++mDrawCalls;
}

void Renderer::DrawMaskShape(const Batch& batch, const Target& scene) {
  // The mask has the full view size even if the scene is halved, which works because it is looked
  // up by screenUv. Without a texture it is left merely cleared.
  Clear(mMask.Sized(mViewSize.x, mViewSize.y), kClear);
  if (batch.texture) Draw(batch, *batch.texture, mPlainShader, false);
  Select(scene);
}

Renderer::Target Renderer::HalfSize() { return mHalf.Sized(mViewSize.x / 2, mViewSize.y / 2); }

void Renderer::Blur(const Target& scene, Vec2 radius) {
  const Vec2 size = mViewSize / kBlurReduction;
  const Target half = HalfSize(), result = mBlurred.Sized(size.x, size.y), between = mHalfBlurred.Sized(size.x, size.y);
  // Going down in two halvings lets linear filtering take in every pixel, where one jump to a
  // quarter would skip some.
  Copy(scene, half);
  Copy(half, result);

  // Radii add up as squares, and a step of much over a texel would leave gaps.
  const Vec2 steps = radius / (kBlurReduction * kBlurPassRadius);
  const float widest = std::max(steps.x, steps.y);
  const int passes = Clamp(RoundToInt(widest * widest), 1, kMaxBlurPasses);
  const Vec2 step = steps / std::sqrt(static_cast<float>(passes));
  for (int i = 0; i < passes; ++i) {
    // Each round goes across into the second texture and down back into the first, so the result
    // ends in mBlurred after any number of passes.
    BlurPass(mBlurred, between, {step.x / size.x, 0});
    BlurPass(mHalfBlurred, result, {0, step.y / size.y});
  }
}

void Renderer::BlurPass(const Scratch& from, const Target& to, Vec2 step) {
  // The target must not be the texture that is read. Only screenUv matters to this shader, so the
  // cover triangle needs no uv or colour.
  Select(to);
  mBlurShader.Use(mViewSize, step);
  from.texture().Bind(0);
  glDisable(GL_BLEND);
  glDrawArrays(GL_TRIANGLES, mCoverVertex, 3);
  ++mDrawCalls;
}

}  // namespace pomble
