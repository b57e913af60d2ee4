/*
 * Moves the pieces of the arena dialog in and out. Appear and Disappear stop what is running, then
 * start a routine that waits a frame, places the columns and sends the pieces off. Both routines
 * share mShowing, so the newer one replaces the older. The start button has its own moves,
 * SlideStart and LightStart, and Disappear uses them too.
 */
#include "game/collection/selection/ArenaDialogMotion.h"

#include "game/core/PlaySound.h"
#include "game/lobby/PanelStatus.h"

namespace pomble {
namespace {

constexpr float kAppearTime = 0.4f;
// A tenth of 0.4, so the pieces follow each other by 0.04 seconds.
constexpr float kStagger = 0.1f * kAppearTime;
constexpr float kDisappearTime = 0.2f;

constexpr float kCardY = 38;
constexpr float kPanelY = 45;
constexpr float kTitleY = 265;
constexpr float kRowY = -258;
constexpr float kBackY = 60;
constexpr float kCardGoneY = -1000;
constexpr float kStripGoneY = -700;
constexpr Vec2 kBackGone{70, -80};
constexpr Vec2 kStretched{0.7f, 1.3f};

constexpr Vec2 kStartEntry{-155, -130.5f};
constexpr float kStartY = 78.5f;
constexpr float kStartGoneY = -200;
constexpr Vec2 kStartStretched{0.65f, 1.4f};
constexpr Color kDisableColor = Color::Rgb(0x2E170D);

// Jumps to the given stretch and springs back to normal size.
void Wobble(Node& node, Vec2 from) {
  node.SetScale(from);
  Tween::Scale(node, 1, 0.6f).SetEase(Ease::OutElastic);
}

}  // namespace

POMBLE_COMPONENT(ArenaDialogMotion);

void ArenaDialogMotion::Bind(Binder& bind) {
  BIND(rtBody, rtBtnStart, rtBtnStartPivot, rtTitle, rtFigterGroup, itemPlayerInfo, itemGhostInfo, imgStartIcon,
       txtStartBtn);
  bind.Field("btnBack", rtBtnBack);
  BIND_ATTRS(curve);
}

void ArenaDialogMotion::StopPieces() {
  // Without this a stopped entrance would go on raising its later pieces during the exit.
  mShowing.Stop();
  for (const auto& piece : {rtBtnBack, rtBody, itemPlayerInfo, itemGhostInfo, rtTitle, rtFigterGroup}) {
    Tween::KillAll(piece);
  }
  // Start is moved by the dialog's state alone, so nothing would bring it back from half way.
  Tween::CompleteAll(rtBtnStartPivot);
}

void ArenaDialogMotion::PlaceColumns() {
  // Without a rival there are two columns instead of three, so both move in towards the middle.
  rtBody->SetAnchoredX(hasRival ? 0 : 170);
  itemPlayerInfo->SetAnchoredX(hasRival ? -430 : -260);
}

void ArenaDialogMotion::Appear() {
  StopPieces();
  // The pieces are put out of sight at once, before the routine's first wait, so they do not flash
  // up in their places.
  rtBtnBack->SetAnchoredPosition(kBackGone);
  for (const auto& strip : {rtTitle, rtFigterGroup}) strip->SetAnchoredPosition({0, kStripGoneY});
  for (const auto& card : {rtBody, itemPlayerInfo, itemGhostInfo}) card->SetAnchoredY(kCardGoneY);
  mShowing = StartRoutine(CoAppear());
}

Routine ArenaDialogMotion::CoAppear() {
  co_await NextFrame();
  // hasRival is read after the wait, so a value set later in the frame of the Appear call still
  // counts.
  PlaceColumns();
  Tween::AnchorPosY(rtFigterGroup, kRowY, kAppearTime).SetEase(curve);
  Rise(*itemPlayerInfo, kCardY);
  co_await Seconds(kStagger);
  Rise(*rtBody, kPanelY);
  Tween::AnchorPosY(rtTitle, kTitleY, kAppearTime).SetEase(curve);
  co_await Seconds(kStagger);
  // Without a rival its pause is left out too: the back button then sets off 0.08 seconds after
  // the first card instead of 0.12.
  if (hasRival) {
    Rise(*itemGhostInfo, kCardY);
    co_await Seconds(kStagger);
  }
  PlaySound(SFXType::UIMove1);
  Tween::AnchorPosY(rtBtnBack, kBackY, kAppearTime).SetEase(Ease::OutCubic);
}

void ArenaDialogMotion::Rise(Node& card, float y) {
  // The card starts narrow and tall and regains its shape on the way up.
  card.SetScale(kStretched);
  Tween::AnchorPosY(card, y, kAppearTime).SetEase(curve);
  Tween::Scale(card, 1, kAppearTime).SetEase(curve);
  PlaySound(SFXType::Paper);
}

void ArenaDialogMotion::Disappear(Action<> onGone) {
  StopPieces();
  mShowing = StartRoutine(CoDisappear(std::move(onGone)));
}

Routine ArenaDialogMotion::CoDisappear(Action<> onGone) {
  co_await NextFrame();
  PlaceColumns();
  LightStart(false);
  SlideStart(false);
  PanelStatus::instance->HideResourceGroup(kDisappearTime);
  // The cards leave together, without the stagger of the entrance.
  Drop(*rtBody);
  Drop(*itemPlayerInfo);
  if (hasRival) Drop(*itemGhostInfo);
  for (const auto& strip : {rtTitle, rtFigterGroup})
    Tween::AnchorPosY(strip, kStripGoneY, kDisappearTime).SetEase(curve);
  // Only the height is moved, since Appear already set the x the button keeps.
  Tween::AnchorPosY(rtBtnBack, kBackGone.y, kDisappearTime / 2).SetEase(Ease::OutCubic);
  PlaySound(SFXType::UIMove2);
  // onGone is called after 0.1 of the 0.2 seconds, while the cards are still falling, so what
  // comes next overlaps with the exit.
  co_await Seconds(kDisappearTime / 2);
  onGone();
}

void ArenaDialogMotion::Drop(Node& card) {
  Tween::AnchorPosY(card, kCardGoneY, kDisappearTime).SetEase(Ease::OutSine);
  Tween::Scale(card, kStretched, kDisappearTime).SetEase(curve);
}

void ArenaDialogMotion::SlideStart(bool isIn) {
  // A slide in the other direction may still be running, and both use the same height and scale.
  Tween::KillAll(rtBtnStartPivot);
  if (!isIn) {
    Tween::Scale(rtBtnStartPivot, kStartStretched, 0.2f).SetEase(Ease::InCubic);
    Tween::AnchorPosY(rtBtnStartPivot, kStartGoneY, 0.2f).SetEase(Ease::InCubic);
    return;
  }
  // Coming in restarts from the entry point, wherever the button was. Its x stays at -155 while y
  // goes from -130.5 to 78.5.
  rtBtnStartPivot->SetScale(kStartStretched);
  rtBtnStartPivot->SetAnchoredPosition(kStartEntry);
  Tween::Scale(rtBtnStartPivot, 1, 0.6f).SetEase(Ease::OutBack);
  Tween::AnchorPosY(rtBtnStartPivot, kStartY, 0.4f).SetEase(Ease::OutBack);
}

void ArenaDialogMotion::LightStart(bool isActive) {
  constexpr float kFadeTime = 0.15f;
  // This scales the button, while SlideStart scales its pivot, so both can run at once without a
  // clash.
  Tween::KillAll(rtBtnStart);
  if (isActive) {
    Wobble(*rtBtnStart, {1.3f, 0.8f});
  } else {
    Tween::Scale(rtBtnStart, 1, kFadeTime).SetEase(Ease::OutCirc);
  }
  for (const auto& face : {imgStartIcon, txtStartBtn}) {
    Tween::KillAll(face);
    // The icon and the label change colour together, over the same 0.15 seconds.
    Tween::Tint(face, isActive ? kWhite : kDisableColor, kFadeTime).SetEase(Ease::OutCirc);
  }
}

void ArenaDialogMotion::BouncePanel() {
  // A tap may come while the panel is still rising.
  Tween::CompleteAll(rtBody);
  // The tweens were completed, not killed, so a rising panel is already at its final height; the
  // wobble changes just its scale.
  Wobble(*rtBody, {0.9f, 1.1f});
}

}  // namespace pomble
