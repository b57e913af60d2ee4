#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace pomble {

/// The window as the game sees it. Screen units are canvas units; their origin is the lower left.
class Screen {
 public:
  /// In pixels.
  static Vec2 windowSize() { return mWindowSize; }
  static void SetWindowSize(Vec2 pixels);
  static Vec2 size() { return {mWidth, mWidth * mWindowSize.y / mWindowSize.x}; }
  /// Says how many units span the window; the height follows from the window's shape.
  static void SetWidth(float units) { mWidth = units; }

  static inline Event<> onResize;

 private:
  static inline Vec2 mWindowSize{1280, 720};
  static inline float mWidth = 1280;
};

/// Looks at the world from its node. It keeps its width when the window changes shape.
///
/// Attributes: `viewWidth` in units (16), `background`.
class Camera : public Component {
 public:
  /// The camera enabled last. When no scene has one, a plain one at the origin stands in.
  static Camera& main();

  /// Half the view's height.
  float orthographicSize() const { return viewSize().y / 2; }
  void SetOrthographicSize(float size);
  Vec2 viewSize() const;
  /// From screen units to the world.
  Affine screenToWorld() const;
  Vec2 ScreenToWorld(Vec2 screen) const { return screenToWorld().Point(screen); }
  Vec2 WorldToScreen(Vec2 world) const { return screenToWorld().inverse().Point(world); }
  /// Viewport points run 0..1 from the lower left.
  Vec2 ViewportToWorld(Vec2 viewport) const { return ScreenToWorld(viewport * Screen::size()); }
  Vec2 WorldToViewport(Vec2 world) const;

  float viewWidth = 16;
  Color background = kBlack;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pomble
