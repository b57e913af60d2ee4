/*
 * Slides the groups around a fight in and out, fills the league title and the reward preview, and
 * plays the round banner. Init fills the fixed parts once from GameManager's current stage. The
 * show and hide methods go through SlideIn and SlideOut, which switch the group on and off and
 * drop a slide still under way. SetRound has to come before StartRound, because the banner shows
 * whatever text was set last.
 */
#include "game/arena/PanelStageInterface.h"

#include "game/arena/HudMotion.h"
#include "game/battle/SceneIngame.h"
#include "game/battle/Stage.h"
#include "game/collection/selection/Leagues.h"
#include "game/core/ResourceCommon.h"
#include "game/data/Data_League.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

// The reward group and the back button share one pair of heights and leave downwards, from 60 to
// -110, while both titles leave upwards.
constexpr float kBottomShownY = 60;
constexpr float kBottomHiddenY = -110;
constexpr float kTitleShownY = -210;
constexpr float kTitleHiddenY = 60;
constexpr float kPvPTitleShownY = -50;
constexpr float kPvPTitleHiddenY = 350;
constexpr float kRewardWidth = 330;
constexpr float kTierUpRewardWidth = 440;

}  // namespace

POMBLE_COMPONENT(PanelStageInterface);

void PanelStageInterface::Bind(Binder& bind) {
  BIND(rtRewardGroup, rtBtnBack, rtRoundGroup, rtLeagueTitleGroup, rtFailEffect, rtPvPtitleGroup);
  BIND(goWinCond, goPvPFailEffect, goPVPLight, goRewardGem);
  BIND(txtTitle, txtRewardFollower, txtRewardMat, txtRoundGroup, txtWinCondValue, txtRewardGem);
  BIND(imgRewardIcon, imgRewardGem, imgTierIcon, imgArea);
  // The scene is looked up at the click, so it need not exist yet when the panel binds.
  bind.Click("btnPause", [] { SceneIngame::instance->OnClickBack(); });
}

// OnStart calls this too, so after an explicit earlier call the later one returns at once.
void PanelStageInterface::Init() {
  // A PvP match has no league, and shows neither title nor rewards.
  if (std::exchange(mInit, true) || !GameManager::isInit || IsPvPStage()) return;
  const auto stage = GameManager::currentStage;
  const auto league = stage->leagueData();
  txtTitle->SetText(ModuleText::GetAreaName(league->AreaID));
  imgArea->sprite = Sprite::Get(Format("icons/area/{0}", league->AreaID));
  imgTierIcon->sprite = TierIconOf(*league);
  txtWinCondValue->SetText(Format("x{0}", stage->round()));
  FillRewards();
}

void PanelStageInterface::FillRewards() {
  const auto league = GameManager::currentStage->leagueData();
  const bool isTierUp = IsTierUpStage();
  txtRewardFollower->SetText(Format("{0:D}", isTierUp ? league->GetTierUpReward(0) : league->GetWinReward(0)));
  txtRewardMat->SetText(Format("{0:D}", GameManager::currentRewardCount));
  imgRewardIcon->sprite = ResourceCommon::GetRewardImage(GameManager::currentRewardType);
  rtRewardGroup->SetWidth(isTierUp ? kTierUpRewardWidth : kRewardWidth);
  goRewardGem->SetActive(isTierUp);
  txtRewardGem->SetText(Format("{0:D}", league->RewardValue));
  // Type 0 means there is no extra reward to picture, and the icon keeps the sprite it had.
  if (league->RewardType != 0) imgRewardGem->sprite = ResourceCommon::GetRewardImage(league->RewardType);
}

void PanelStageInterface::SetRound(int round) {
  // The test reads the stage's own round count, not the argument: a stage of one round shows
  // "FIGHT!!", while SetRound(2) on a stage of three shows "ROUND 2".
  txtRoundGroup->SetText(GameManager::currentStage->round() < 2 ? "FIGHT!!" : Format("ROUND {0:D}", round));
}

void PanelStageInterface::StartRound() {
  PlaySound(SFXType::RoundStart, 0.65f);
  // Two banner routines at once would fight over the same scale and alpha, and the older would
  // hide the newer's text.
  mRoundBanner.Stop();
  mRoundBanner = StartRoutine(CoRoundBanner());
}

Routine PanelStageInterface::CoRoundBanner() {
  Tween::KillAll(rtRoundGroup);
  Tween::KillAll(txtRoundGroup);
  rtRoundGroup->SetActive(true);
  rtRoundGroup->SetScale(10);
  txtRoundGroup->SetAlpha(0);
  Tween::Scale(rtRoundGroup, 1, 0.1f).SetEase(Ease::OutCubic).SetUnscaled();
  co_await Tween::Fade(txtRoundGroup, 1, 0.1f);
  // The text holds for one second and fades over another, so the banner takes about 2.1 seconds
  // with its entrance.
  co_await Tween::Fade(txtRoundGroup, 0, 1).SetDelay(1).SetUnscaled();
  rtRoundGroup->SetActive(false);
}

void PanelStageInterface::ShowRewardGroup() { SlideIn(rtRewardGroup, kBottomShownY); }
void PanelStageInterface::HideRewardGroup() { SlideOut(rtRewardGroup, kBottomHiddenY); }
void PanelStageInterface::ShowBackButton() { SlideIn(rtBtnBack, kBottomShownY); }
void PanelStageInterface::HideBackButton() { SlideOut(rtBtnBack, kBottomHiddenY); }

void PanelStageInterface::HideAll() {
  HideRewardGroup();
  HideBackButton();
}

void PanelStageInterface::ShowTitle(bool showWinCond) {
  goWinCond->SetActive(showWinCond);
  SlideIn(rtLeagueTitleGroup, kTitleShownY);
}

void PanelStageInterface::HideTitle() { SlideOut(rtLeagueTitleGroup, kTitleHiddenY); }

void PanelStageInterface::ShowPvPTitle(bool isWin) {
  goPvPFailEffect->SetActive(!isWin);
  goPVPLight->SetActive(isWin);
  SlideIn(rtPvPtitleGroup, kPvPTitleShownY);
}

void PanelStageInterface::HidePvPTitle() { SlideOut(rtPvPtitleGroup, kPvPTitleHiddenY); }

void PanelStageInterface::ShowFailEffect() {
  constexpr float kSeconds = 0.6f;
  rtFailEffect->SetActive(true);
  Tween::AnchorPosY(rtFailEffect, 5, kSeconds).SetEase(Ease::InOutQuad).SetUnscaled();
  Tween::Tint(imgArea, {0.5f, 0.5f, 0.5f}, kSeconds).SetEase(Ease::InOutQuad).SetUnscaled();
}

void PanelStageInterface::SlideIn(const Ref<Node>& group, float y) const {
  // A SlideOut still running would go on pulling the group away and switch it off at its end.
  Tween::KillAll(group);
  group->SetActive(true);
  Tween::AnchorPosY(group, y, mDuration).SetEase(Ease::OutBack).SetUnscaled();
}

void PanelStageInterface::SlideOut(const Ref<Node>& group, float y) const {
  Tween::KillAll(group);
  // The group stays active until the slide is done, or it would vanish on the spot. Unscaled time
  // keeps it moving while the game is slowed or paused.
  Tween::AnchorPosY(group, y, mDuration).SetEase(Ease::OutBack).SetUnscaled().OnComplete(Deactivate(group));
}

}  // namespace pomble
