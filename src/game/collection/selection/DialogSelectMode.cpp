/*
 * Lets the player pick one of two cards and opens the arena dialog for the matching kind of match.
 * SetData stores the stage in GameManager, and Choose reads it from there, so it must come before
 * a click. Play runs the effects one at a time, whether the panel is coming or going.
 */
#include "game/collection/selection/DialogSelectMode.h"

#include "game/collection/selection/Leagues.h"
#include "game/collection/selection/LobbyLessons.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/data/Data_League.h"
#include "game/lobby/PanelStatus.h"
#include "game/lobby/SceneLobby.h"
#include "game/state/UserAreaStageData.h"
#include "game/ui/ModuleBlurPanel.h"

namespace pomble {
namespace {

constexpr float kAppearTime = 0.4f;
constexpr float kDisappearTime = 0.2f;
constexpr Vec2 kBackGone{70, -80};
constexpr float kBackY = 60;

}  // namespace

POMBLE_COMPONENT(DialogSelectMode);

void DialogSelectMode::Bind(Binder& bind) {
  bind.Self(mGroup);
  BIND(imgIconNormal, imgIconTierUp);
  rtNormal = bind.Click("rtNormal", {this, &DialogSelectMode::OnClick_Normal})->node();
  rtTierUp = bind.Click("rtTierUp", {this, &DialogSelectMode::OnClick_TierUp})->node();
  rtBtnBack = bind.Click("btnBack", {this, &DialogSelectMode::BackPress})->node();
}

void DialogSelectMode::SetData(int areaID, int stageID) {
  GameManager::currentStage = UserAreaStageData::GetData(areaID, stageID);
  imgIconTierUp->sprite = imgIconNormal->sprite = TierIconOf(*GameManager::currentStage->leagueData());
}

void DialogSelectMode::Choose(bool isTierUp) {
  SceneLobby::instance->ShowArenaInfo(GameManager::currentStage->AreaID, GameManager::currentStage->StageID, isTierUp);
}

void DialogSelectMode::UpdateInfo() {
  LobbyLessons::ResumeTutorial();
  ShowInfo();
}

void DialogSelectMode::ShowInfo() {
  SceneLobby::instance->panelBlur->SetBlurPanel(true).SetDefault();
  PanelStatus::instance->ShowAll(0.1f);
  // A fade begun by HideInfo may still be running and would pull the alpha back to 0.
  Tween::KillAll(mGroup);
  mGroup->alpha = 1;
  mGroup->blocksTouches = true;
  Play(CoAppear());
}

// This only fades the panel and stops its touches. Hide isn't called, so ShowInfo can bring it
// back when the dialog above closes.
void DialogSelectMode::HideInfo() {
  mGroup->blocksTouches = false;
  Tween::Fade(mGroup, 0, 0.1f);
}

void DialogSelectMode::BackPress() {
  // The cards must not take a click while they shrink.
  mGroup->blocksTouches = false;
  SceneLobby::instance->panelBlur->SetBlurPanel(false);
  SoundManager::instance()->PlaySFX(SFXType::UIBtn);
  Play(CoDisappear());
}

// The old routine and its tweens are stopped first. A CoDisappear left running would still reach
// Hide and close a panel that had just been shown again.
void DialogSelectMode::Play(Routine effect) {
  mShowing.Stop();
  for (const auto& piece : {rtNormal, rtTierUp, rtBtnBack}) Tween::KillAll(piece);
  mShowing = StartRoutine(std::move(effect));
}

Routine DialogSelectMode::CoAppear() {
  const std::array cards{rtNormal, rtTierUp};
  // This sets x and y together, since the later tween moves only y, from -80 to 60.
  rtBtnBack->SetAnchoredPosition(kBackGone);
  // Both cards are shrunk before the first one grows, or the second would be seen at its old size
  // during the wait.
  for (const auto& card : cards) card->SetScale(0);
  for (const auto& card : cards) {
    Tween::Scale(card, 1, kAppearTime).SetEase(Ease::OutBack);
    SoundManager::instance()->PlaySFX(SFXType::Paper);
    // The wait is 0.2 * 0.4 = 0.08 seconds, far less than a card's 0.4, so the moves overlap.
    co_await Seconds(0.2f * kAppearTime);
  }
  SoundManager::instance()->PlaySFX(SFXType::UIMove1);
  Tween::AnchorPosY(rtBtnBack, kBackY, kAppearTime).SetEase(Ease::OutCubic);
}

Routine DialogSelectMode::CoDisappear() {
  Tween::AnchorPosY(rtBtnBack, kBackGone.y, kDisappearTime).SetEase(Ease::OutCubic);
  for (const auto& card : {rtNormal, rtTierUp}) Tween::Scale(card, 0, kDisappearTime).SetEase(Ease::OutCubic);
  SoundManager::instance()->PlaySFX(SFXType::UIMove2);
  // The tweens run side by side for this long, so Hide comes when they are done.
  co_await Seconds(kDisappearTime);
  Hide();
}

}  // namespace pomble
