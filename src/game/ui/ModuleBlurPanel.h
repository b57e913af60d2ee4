#pragma once

#include <optional>

#include "engine/Prelude.h"

namespace pomble {

/// A scene's blurred, dimmed backdrop for its dialogs: the kit's `<BlurPanel/>`. It blends on real time, and what is
/// chained to SetBlurPanel in the same frame applies to that blend. Attributes: `defaultColor`, `dimColor`.
class ModuleBlurPanel : public Component {
 public:
  /// Starts to blend in or out. `touchEvent` runs at the first tap on the finished backdrop. With `depth`, a node that
  /// fills the screen, the backdrop becomes its first child.
  ModuleBlurPanel& SetBlurPanel(bool isBlur, Action<> touchEvent = nullptr, const Ref<Node>& depth = nullptr);
  /// Covers the whole screen, or leaves its middle clear.
  ModuleBlurPanel& SetDefault();
  ModuleBlurPanel& SetSideOnly();
  ModuleBlurPanel& SetSizeX(float sizeX);
  ModuleBlurPanel& SetSizeY(float sizeY);
  ModuleBlurPanel& SetDuration(float duration);
  ModuleBlurPanel& SetColor(Color color);
  ModuleBlurPanel& SetAction(Action<> touchEvent);
  /// On screen, also while it blends in or out.
  bool isVisible() const { return img->node().activeSelf(); }
  float SizeX() const { return mSize.x; }
  float SizeY() const { return mSize.y; }
  void OnClick();

  Color defaultColor = kWhite;
  Color dimColor = Color::Rgb(0x8f8ca0);

 private:
  void Bind(Binder& bind) override;
  void Update() override;

  Ref<Blur> img;
  Ref<Button> btn;
  Ref<Mask> mShape;
  Action<> mOnClick;
  Vec2 mSize;
  float mDuration = 0;
  Color mColor;

  /// Set during a blend. That is no routine, so that it survives while the panel moves between hidden parents.
  std::optional<int64_t> mStartFrame;
  bool mIsBlur = false;
  Vec2 mFromRadius;
  Color mFromColor;
};

}  // namespace pomble
