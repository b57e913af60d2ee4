/*
 * Blends a backdrop between a clear and a blurred, tinted look. SetBlurPanel resets size,
 * duration, colour and action and notes the look to start from, the chained setters adjust the
 * goal, and Update blends until it clears mStartFrame. Those setters must follow SetBlurPanel,
 * which overwrites earlier values.
 */
#include "game/ui/ModuleBlurPanel.h"

namespace pomble {
namespace {

constexpr float kDefaultSize = 3.5f;
constexpr float kDefaultDuration = 0.2f;
/// Screen units of blur for each unit of size.
constexpr float kRadiusPerSize = 2.5f;

}  // namespace

POMBLE_COMPONENT(ModuleBlurPanel);

void ModuleBlurPanel::Bind(Binder& bind) {
  BIND(img);
  BIND_ATTRS(defaultColor, dimColor);
  bind.Self(mShape);
  btn = bind.Click("img", {this, &ModuleBlurPanel::OnClick});
}

ModuleBlurPanel& ModuleBlurPanel::SetBlurPanel(bool isBlur, Action<> touchEvent, const Ref<Node>& depth) {
  mOnClick = std::move(touchEvent);
  mSize = {kDefaultSize, kDefaultSize};
  mDuration = kDefaultDuration;
  mColor = dimColor;
  if (depth) {
    node().SetParent(depth);
    node().SetSiblingIndex(0);
  }
  mIsBlur = isBlur;
  // Starting from the current look lets a blend be reversed halfway without a jump.
  mFromRadius = img->radius;
  mFromColor = img->color;
  // The wait until the next frame lets the rest of the chain take effect first.
  mStartFrame = Time::frame() + 1;
  btn->interactable = false;
  if (isBlur) img->SetActive(true);
  return *this;
}

void ModuleBlurPanel::Update() {
  if (!mStartFrame || Time::frame() < *mStartFrame) return;
  // Frames since the start times the current frame's length: 6 frames at 1/60 second give 0.1,
  // half of the default 0.2.
  const float elapsed = static_cast<float>(Time::frame() - *mStartFrame) * Time::unscaledDelta();
  const Vec2 radius = mIsBlur ? mSize * kRadiusPerSize : Vec2{};
  const Color color = mIsBlur ? mColor : defaultColor;
  // A duration of 0 goes straight to the final look, so nothing is divided by it.
  if (elapsed < mDuration) {
    img->radius = Lerp(mFromRadius, radius, elapsed / mDuration);
    img->color = Lerp(mFromColor, color, elapsed / mDuration);
    return;
  }
  img->radius = radius;
  img->color = color;
  btn->interactable = mIsBlur;
  img->SetActive(mIsBlur);
  mStartFrame.reset();
}

ModuleBlurPanel& ModuleBlurPanel::SetDefault() {
  mShape->maskSprite = {};
  return *this;
}

ModuleBlurPanel& ModuleBlurPanel::SetSideOnly() {
  mShape->maskSprite = Sprite::Get("ui/kit/sides");
  return *this;
}

ModuleBlurPanel& ModuleBlurPanel::SetSizeX(float sizeX) {
  mSize.x = sizeX;
  return *this;
}

ModuleBlurPanel& ModuleBlurPanel::SetSizeY(float sizeY) {
  mSize.y = sizeY;
  return *this;
}

ModuleBlurPanel& ModuleBlurPanel::SetDuration(float duration) {
  mDuration = duration;
  return *this;
}

ModuleBlurPanel& ModuleBlurPanel::SetColor(Color color) {
  mColor = color;
  return *this;
}

ModuleBlurPanel& ModuleBlurPanel::SetAction(Action<> touchEvent) {
  mOnClick = std::move(touchEvent);
  return *this;
}

// The action is taken out before it runs, so it runs once and may set a new one.
void ModuleBlurPanel::OnClick() { std::exchange(mOnClick, nullptr)(); }

}  // namespace pomble
