#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// How the pieces of the arena dialog fly in and out. Attribute: `curve`, the ease of the cards and the title.
class ArenaDialogMotion : public Component {
 public:
  void Appear();
  void Disappear(Action<> onGone);
  void SlideStart(bool isIn);
  void LightStart(bool isActive);
  void BouncePanel();

  /// Whether the rival's card needs room. It is read a frame after Appear, when the dialog has been filled.
  bool hasRival = false;

 private:
  void Bind(Binder& bind) override;
  Routine CoAppear();
  Routine CoDisappear(Action<> onGone);
  void StopPieces();
  void PlaceColumns();
  void Rise(Node& card, float y);
  void Drop(Node& card);

  Ref<Node> rtBody, rtBtnBack, rtBtnStart, rtBtnStartPivot, rtTitle, rtFigterGroup, itemPlayerInfo, itemGhostInfo;
  Ref<Graphic> imgStartIcon, txtStartBtn;
  Curve curve;
  RoutineHandle mShowing;
};

}  // namespace pomble
