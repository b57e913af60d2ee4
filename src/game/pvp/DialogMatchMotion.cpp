/*
 * Holds the entrance and exit motion of DialogMatch. AppearEffect is the single way in: it clears
 * running motion, sets whether the panel takes input and starts one of two routines. Pieces rise
 * in the order body, player card, enemy card, match group, and then the buttons. The exit sends
 * the buttons off together and drops the other pieces in the reverse order, with Hide as its last
 * step.
 */
#include "game/core/SoundManager.h"
#include "game/pvp/DialogMatch.h"
#include "game/totem/cards/ItemPlayerInfo.h"

namespace pomble {
namespace {

constexpr float kAppearTime = 0.4f;
// Each step follows 0.1 * 0.4 = 0.04 seconds after the one before. Six such waits put the start
// button at 0.24, and it comes to rest at 0.64.
constexpr float kAppearStagger = 0.1f * kAppearTime;
constexpr float kHideTime = 0.2f;
constexpr float kHideStagger = 0.15f * kHideTime;

constexpr float kBodyY = 94.6f;
constexpr float kCardY = 77;
constexpr float kMatchGroupY = -258;
constexpr float kButtonY = 60;
constexpr float kGoneY = -1000;
constexpr float kBackGoneY = -80;
constexpr float kButtonGoneY = -157;
constexpr Vec2 kStretched{0.7f, 1.3f};

void RaiseButton(const Ref<Node>& button) { Tween::AnchorPosY(button, kButtonY, kAppearTime).SetEase(Ease::OutCubic); }

void Drop(NodeArg piece) { Tween::AnchorPosY(piece, kGoneY, kHideTime).SetEase(Ease::InSine); }

}  // namespace

void DialogMatch::AppearEffect(bool isShow) {
  mShowEffect.Stop();
  // Any piece animated by the routines has to be cleared here or in the loop below, or an
  // interrupted tween would go on moving it.
  for (const auto& piece : {rtBtnBack, rtBody, rtMatchGroup, rtBtnStart, rtBtnRule, rtSelectTribe})
    Tween::KillAll(piece);
  for (const auto& card : {itemPlayerInfo, itemEnemyInfo}) Tween::KillAll(card->node());
  // Input is cut as soon as closing begins, so no button can be clicked while it slides away.
  canvasGroup->interactable = isShow;
  mShowEffect = StartRoutine(isShow ? CoAppear() : CoDisappear());
}

Routine DialogMatch::CoAppear() {
  // Everything is placed off its resting spot first, so an entrance looks the same whether or not
  // the last exit was finished.
  rtBtnBack->SetAnchoredY(kBackGoneY);
  for (const auto& piece : {rtBody, rtMatchGroup}) piece->SetAnchoredY(kGoneY);
  for (const auto& card : {itemPlayerInfo, itemEnemyInfo}) card->node().SetAnchoredY(kGoneY);
  for (const auto& button : {rtBtnStart, rtBtnRule, rtSelectTribe}) button->SetAnchoredY(kButtonGoneY);

  Rise(rtBody, kBodyY);
  SoundManager::instance()->PlaySFX(SFXType::UIMove1);
  co_await Seconds(kAppearStagger);
  Rise(itemPlayerInfo->node(), kCardY);
  co_await Seconds(kAppearStagger);
  Rise(itemEnemyInfo->node(), kCardY);
  co_await Seconds(kAppearStagger);
  Tween::AnchorPosY(rtMatchGroup, kMatchGroupY, kAppearTime).SetEase(curve);
  co_await Seconds(kAppearStagger);
  RaiseButton(rtBtnBack);
  RaiseButton(rtBtnRule);
  co_await Seconds(kAppearStagger);
  RaiseButton(rtSelectTribe);
  co_await Seconds(kAppearStagger);
  RaiseButton(rtBtnStart);
}

// Starts the piece narrow and tall, at 0.7 by 1.3, and eases scale and height together so that it
// settles into shape on arrival.
void DialogMatch::Rise(const Ref<Node>& card, float y) {
  card->SetScale(kStretched);
  Tween::Scale(card, 1, kAppearTime).SetEase(curve);
  Tween::AnchorPosY(card, y, kAppearTime).SetEase(curve);
}

Routine DialogMatch::CoDisappear() {
  OnHideCallback();
  SoundManager::instance()->PlaySFX(SFXType::UIMove2);
  Tween::AnchorPosY(rtBtnBack, kBackGoneY, kHideTime).SetEase(Ease::OutSine);
  for (const auto& button : {rtBtnStart, rtBtnRule, rtSelectTribe}) {
    Tween::AnchorPosY(button, kButtonGoneY, kHideTime).SetEase(Ease::OutSine);
  }
  Drop(rtMatchGroup);
  co_await Seconds(kHideStagger);
  Drop(itemEnemyInfo);
  co_await Seconds(kHideStagger);
  Drop(itemPlayerInfo);
  co_await Seconds(kHideStagger);
  Drop(rtBody);
  // Covers the body's drop, the last to begin: three waits of 0.03 and then 0.2 bring Hide at 0.29
  // seconds.
  co_await Seconds(kHideTime);
  Hide();
}

}  // namespace pomble
