#pragma once

#include <optional>
#include <utility>

#include "engine/Prelude.h"

namespace pomble {

/// What the game's buttons share: they squash while held and can be greyed. The squash changes only how the node is
/// drawn, so a screen is free to scale it. None of them plays a sound.
///
/// Attributes: `enableButton`, `pressScale` (0.95).
class SUIPressable : public Button {
 public:
  /// Greys the Image on this node, or gives it back its colour. It still answers unless `enableButton` is off.
  void SetDim(bool enable);

  bool enableButton = true;

 protected:
  SUIPressable();
  void Bind(Binder& bind) override;
  void OnDisable() override;

  bool isUsable() const { return enableButton && CanInteract(); }
  void Squash(bool unscaled = true);
  /// Ends the press at full size. Answers whether there was one.
  bool Release();
  void TweenScale(float from, float to, float seconds, Ease ease, bool unscaled);

  /// What is squashed, if not this node.
  Ref<Node> targetRectTrn;

 private:
  Node& squashed() const { return targetRectTrn ? *targetRectTrn : node(); }

  Tween mTween;
  bool mIsDown = false;
  std::optional<Color> mOriginalColor;
};

/// Springs back when released. Attributes: `actionDown` (acts on the press, not the click), `ease`.
class SUIButton : public SUIPressable {
 public:
  bool actionDown = false;
  Ease ease = Ease::OutElastic;

 private:
  void Bind(Binder& bind) override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;
};

/// Reports press and release apart, for buttons that act while held.
class SUIButtonDownUp : public SUIPressable {
 public:
  Action<> onClickDown;
  Action<> onClickUp;

 private:
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override {}
};

/// A tab that can be clicked only while it is not selected. Its looks are the Image on its node and the optional Text
/// "targetText". Attributes: `sprOn`, `colorOn`.
class SUITab : public SUIPressable {
 public:
  void Select() { SetOn(true); }
  void Deselect() { SetOn(false); }
  void SetOn(bool isOn);
  bool isOn() const { return mIsOn; }

  Ref<Text> targetText;

 private:
  void Bind(Binder& bind) override;
  void OnPointerDown(const PointerEvent&) override { Squash(false); }
  void OnPointerUp(const PointerEvent&) override { Release(); }
  void OnPointerClick(const PointerEvent&) override;

  Ref<Image> targetImage;
  Sprite sprOn;
  Color colorOn = kWhite;
  /// What the layout gave it, noted before the first change.
  std::optional<std::pair<Sprite, Color>> mOffLook;
  bool mIsOn = false;
};

/// A check box, whose mark is the descendant "checkObj".
class SUIToggle : public SUIPressable {
 public:
  bool isOn() const { return mIsOn; }
  /// Raises nothing.
  void SetToggle(bool enable);

  Action<bool> onValueChange;

 private:
  void Bind(Binder& bind) override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { Release(); }
  void OnPointerClick(const PointerEvent&) override;

  Ref<Node> checkObj;
  bool mIsOn = false;
};

/// A click target that does not move.
class SUISelector : public Button {
 public:
  SUISelector() { pressScale = 1; }
};

}  // namespace pomble
