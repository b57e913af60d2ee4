/*
 * Shows the winners list with a world tab and a country tab, and slides the panel's three pieces
 * in and out. Opening and tab clicks both end in ShowList, which derives tabs, rows and the empty
 * notice from mCurrentCountry alone. Every opening or closing passes through AppearEffect, which
 * cancels the motion under way before it starts the next. Hide comes at the end of the closing
 * routine, so the panel stays up while its pieces leave.
 */
#include "game/pvp/DialogHallOfFame.h"

#include "game/core/ScenarioManager.h"
#include "game/core/SoundManager.h"
#include "game/pvp/HallOfFameData.h"
#include "game/pvp/PvPTexts.h"
#include "game/state/UserInfoData.h"
#include "game/ui/SUIButton.h"
#include "game/ui/SUILoopScroll.h"

namespace pomble {
namespace {

constexpr float kAppearTime = 0.4f;
constexpr float kHideTime = 0.2f;
constexpr float kBackGoneY = -80;
constexpr float kBodyGoneY = -1000;
constexpr float kRibbonGoneY = 200;

Country LocalCountry() { return static_cast<Country>(UserInfoData::me()->Country); }

}  // namespace

POMBLE_COMPONENT(DialogHallOfFame);

void DialogHallOfFame::Bind(Binder& bind) {
  BIND(scrollRect, tabGlobal, tabLocal, rtBody, rtRibbonGroup, goEmpty);
  bind.Self(canvasGroup);
  rtBtnBack = bind.Click("btnBack", {this, &DialogHallOfFame::BackPress})->node();
  // Country::None stands for the whole world, both here and in ShowList.
  tabGlobal->onClick = Guarded([this] { OnClickTab(Country::None); });
  tabLocal->onClick = Guarded([this] { OnClickTab(LocalCountry()); });
}

void DialogHallOfFame::UpdateInfo() {
  tabLocal->targetText->SetText(ScopeName(LocalCountry()));
  ShowInfo();
  // The scenario check sits here and not in ShowInfo, so a plain ShowInfo does not trigger it.
  ScenarioManager::CheckEvent(SubScenarioType::PVP_HALLOFFAME);
}

void DialogHallOfFame::ShowInfo() {
  // HideInfo leaves the alpha at 0, so it has to be restored before the panel can be seen again.
  canvasGroup->alpha = 1;
  OnShowCallback();
  ShowList();
  AppearEffect(true);
}

void DialogHallOfFame::OnClickTab(Country scope) {
  SoundManager::instance()->PlaySFX(SFXType::Touch);
  mCurrentCountry = scope;
  ShowList();
}

void DialogHallOfFame::ShowList() {
  tabGlobal->SetOn(mCurrentCountry == Country::None);
  tabLocal->SetOn(mCurrentCountry != Country::None);
  const auto winners = HallOfFameData::GetList(mCurrentCountry);
  goEmpty->SetActive(winners.empty());
  scrollRect->SetData(winners);
  scrollRect->UpdateAll();
  // A list scrolled far down would otherwise keep its offset when the other tab's winners replace
  // it.
  scrollRect->Move(0);
}

void DialogHallOfFame::AppearEffect(bool isShow) {
  mShowEffect.Stop();
  // Stopping the routine does not end tweens it has already launched; left running, they would
  // pull against the new ones.
  for (const auto& piece : {rtBtnBack, rtBody, rtRibbonGroup}) Tween::KillAll(piece);
  canvasGroup->interactable = isShow;
  mShowEffect = StartRoutine(isShow ? CoAppear() : CoDisappear());
}

Routine DialogHallOfFame::CoAppear() {
  rtBtnBack->SetAnchoredY(kBackGoneY);
  rtBody->SetAnchoredY(kBodyGoneY);
  rtRibbonGroup->SetAnchoredY(kRibbonGoneY);
  Tween::AnchorPosY(rtBtnBack, 60, kAppearTime).SetEase(Ease::OutCubic);
  Tween::AnchorPosY(rtBody, -55, kAppearTime).SetEase(Ease::OutCubic);
  SoundManager::instance()->PlaySFX(SFXType::UIMove1);
  // The ribbon follows after 0.15 * 0.4 = 0.06 seconds.
  co_await Seconds(0.15f * kAppearTime);
  Tween::AnchorPosY(rtRibbonGroup, 0, kAppearTime).SetEase(Ease::OutBack);
}

Routine DialogHallOfFame::CoDisappear() {
  OnHideCallback();
  Tween::AnchorPosY(rtBtnBack, kBackGoneY, kHideTime).SetEase(Ease::OutSine);
  Tween::AnchorPosY(rtBody, kBodyGoneY, kHideTime).SetEase(Ease::InSine);
  Tween::AnchorPosY(rtRibbonGroup, kRibbonGoneY, kHideTime).SetEase(Ease::InSine);
  SoundManager::instance()->PlaySFX(SFXType::UIMove2);
  // Waits as long as the tweens last, so that Hide does not cut them short.
  co_await Seconds(kHideTime);
  Hide();
}

}  // namespace pomble
