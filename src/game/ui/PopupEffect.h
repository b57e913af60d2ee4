#pragma once

#include <vector>

#include "engine/Prelude.h"

namespace pomble {

/// The way a dialog pops up and shrinks away, with its sounds. It moves the descendant "rtBox" and, where they exist,
/// fades "imgBg" and "blurBg" and slides "btnClose" out from behind the box or "btnBack" up from the screen's edge.
/// Those two buttons press back on the SUIPanel of this node.
///
/// Attributes: `openTime` (0.3), `closeTime` (0.15), `startScale` (0.1), `closeEase` (InCirc), `dim` (the backdrop's
/// alpha, 0.5), `blockBack` (holds off the back key while it plays), `unscaled` (plays in a paused battle too).
class PopupEffect : public Component {
 public:
  /// Each stops the other. The handle ends with the effect.
  RoutineHandle Open(Action<> onOpened = nullptr);
  /// Nothing inside answers touches until it opens again.
  RoutineHandle Close(Action<> onClosed = nullptr);
  bool isClosing() const { return mIsClosing && mPlaying.isRunning(); }

  float openTime = 0.3f;
  float closeTime = 0.15f;
  float startScale = 0.1f;
  Ease closeEase = Ease::InCirc;
  float dim = 0.5f;
  bool blockBack = false;
  bool unscaled = false;

 private:
  void Bind(Binder& bind) override;
  void OnDisable() override;
  Routine CoOpen(Action<> onOpened);
  Routine CoClose(Action<> onClosed);
  void Begin(bool isClosing);
  void BlockBackKey(bool block);
  void FadeBackdrop(float from, float to, float seconds);
  void Play(const Tween& tween);
  Wait Pause(float seconds) const { return unscaled ? RealSeconds(seconds) : Seconds(seconds); }

  Ref<Node> rtBox;
  Ref<Graphic> imgBg;
  Ref<Blur> blurBg;
  Ref<Button> btnClose;
  Ref<Button> btnBack;
  Ref<CanvasGroup> mGroup;

  RoutineHandle mPlaying;
  std::vector<Tween> mTweens;
  bool mIsClosing = false;
  bool mIsBlockingBack = false;
};

}  // namespace pomble
