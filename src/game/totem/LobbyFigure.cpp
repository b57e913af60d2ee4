/*
 * Walks a figure along its local x axis and squashes it under a press. Squash and Release share
 * one tween, so each ends the other's first.
 */
#include "game/totem/LobbyFigure.h"

namespace pomble {
namespace {

constexpr Vec2 kReleasedScale{1.2f, 1};
constexpr float kRestScale = 1.1f;

}  // namespace

void LobbyFigure::Walk(float fromX, float toX, float seconds, std::string_view walking, std::string_view arrived) {
  trnFigure->SetLocalX(fromX);
  puppet->Play(walking);
  // The view is held until the walk ends, so the text behind it must live that long.
  Tween::LocalMoveX(trnFigure, toX, seconds).SetEase(Ease::Linear).OnComplete(Guarded([this, arrived] {
    puppet->Play(arrived);
  }));
}

void LobbyFigure::Squash(Vec2 scale) {
  mSquash.Kill();
  mSquash = Tween::Scale(trnFigure, scale, 0.1f).SetEase(Ease::OutCubic);
}

void LobbyFigure::Release() {
  mSquash.Kill();
  trnFigure->SetScale(kReleasedScale);
  mSquash = Tween::Scale(trnFigure, kRestScale, 0.5f).SetEase(Ease::OutElastic);
}

}  // namespace pomble
