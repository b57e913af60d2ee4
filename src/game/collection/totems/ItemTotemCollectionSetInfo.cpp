/*
 * Fills a set's page and slides its two halves in and out. Show writes all the contents first and
 * then starts the slide, while Hide plays it in reverse and deactivates the page at the end. Both
 * clear away running tweens before they start their own, so an opening and a closing slide don't
 * pull at the same nodes.
 */
#include "game/collection/totems/ItemTotemCollectionSetInfo.h"

#include "game/collection/totems/CollectionTotemSlot.h"
#include "game/collection/totems/ItemTotemCollectionIndividualInfo.h"
#include "game/collection/totems/ViewDataTotemCollectionSetInfo.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/data/ConfigData.h"
#include "game/totem/Feedback.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr int kPartCount = 3;
constexpr float kSlideTime = 0.4f;
constexpr float kDim = 0.7f;
constexpr float kPanelOutX = -327.2f;
constexpr float kSlotOutX = 240.8f;
/// On a screen wider than this, both halves rest further from the edges.
constexpr float kWideRatio = 2;
constexpr float kWideInset = 1.2f;
constexpr float kSmallestFont = 15;

}  // namespace

POMBLE_COMPONENT(ItemTotemCollectionSetInfo);

void ItemTotemCollectionSetInfo::Bind(Binder& bind) {
  BIND(wingInfo, maskInfo, bodyInfo, totemSlot, titleText, setEffectText, titleCircleImage, imgBg, rtBox, rtSlot);
  bind.Click("btnClose", {this, &ItemTotemCollectionSetInfo::Hide});
  // The layout's own positions are where the halves come to rest, so they are read before any
  // slide has moved them.
  mInitXPos = rtBox->anchoredPosition().x;
  mTotemSlotInitXPos = rtSlot->anchoredPosition().x;
}

void ItemTotemCollectionSetInfo::Show(const ViewDataTotemCollectionSetInfo& info) {
  SetActive(true);
  const Color color = ConfigData::GetTotemGradeColor(info.Grade);
  titleText->SetText(Format("{0} {1}/{2}", info.SetName, info.CollectedCount(), kPartCount));
  Feedback::SetInk(titleText, color);
  titleCircleImage->color = color;
  ShowEffect(info.SetEffect);
  wingInfo->Set(info.WingInfo);
  maskInfo->Set(info.MaskInfo);
  bodyInfo->Set(info.BodyInfo);
  totemSlot->Set(info);
  Appear();
}

void ItemTotemCollectionSetInfo::ShowEffect(const std::string& effect) {
  const bool isHan = ModuleText::isHan();
  setEffectText->SetText(effect);
  setEffectText->fontSize = isHan ? 16 : 18;
  setEffectText->minFontSize = isHan ? 0 : kSmallestFont;
  setEffectText->lineSpacing = isHan ? 0.8f : 1;
}

void ItemTotemCollectionSetInfo::Appear() {
  // Ends a close still under way, whose OnComplete would deactivate the page that was just opened
  // again.
  StopTweens();
  SoundManager::instance()->PlaySFX(SFXType::UIMove1);
  // The factor scales the resting position: at a ratio of 2.1 a half that rests at 100 stops at
  // 120, and at exactly 2 it stays at 100.
  const float inset = GameManager::instance->screenRatio > kWideRatio ? kWideInset : 1;
  rtBox->SetAnchoredX(kPanelOutX);
  rtSlot->SetAnchoredX(kSlotOutX);
  imgBg->SetAlpha(0);
  Tween::AnchorPosX(rtBox, mInitXPos * inset, kSlideTime).SetEase(Ease::OutBack);
  Tween::AnchorPosX(rtSlot, mTotemSlotInitXPos * inset, kSlideTime).SetEase(Ease::OutBack);
  Tween::Fade(imgBg, kDim, kSlideTime).SetEase(Ease::OutCubic);
}

void ItemTotemCollectionSetInfo::Hide() {
  if (mHidingNow) return;
  StopTweens();
  // Must follow StopTweens, which clears the flag.
  mHidingNow = true;
  SoundManager::instance()->PlaySFX(SFXType::UIMove1);
  Tween::Fade(imgBg, 0, kSlideTime).SetEase(Ease::InCubic);
  Tween::AnchorPosX(rtSlot, kSlotOutX, kSlideTime).SetEase(Ease::InBack);
  // All three tweens last equally long, so one of them is enough to carry the deactivation.
  Tween::AnchorPosX(rtBox, kPanelOutX, kSlideTime).SetEase(Ease::InBack).OnComplete(Guarded([this] {
    SetActive(false);
  }));
}

void ItemTotemCollectionSetInfo::OnDisable() { StopTweens(); }

void ItemTotemCollectionSetInfo::StopTweens() {
  mHidingNow = false;
  Tween::KillAll(rtBox);
  Tween::KillAll(rtSlot);
  Tween::KillAll(imgBg);
}

}  // namespace pomble
