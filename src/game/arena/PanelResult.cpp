/*
 * Runs the end of a battle as one long routine, for a league stage or a PvP match: banner, cards,
 * moving progress, then the buttons that leave. The routine and the clicks meet in two fields.
 * mIsTouchable says whether a tap counts now, and mStep counts the taps taken, so taps during the
 * other animations are dropped. Reward texts and standings are filled in before the banner, while
 * the cards appear after it.
 */
#include "game/arena/PanelResult.h"

#include "game/arena/BattleOutcome.h"
#include "game/arena/HudMotion.h"
#include "game/arena/PanelStageInterface.h"
#include "game/arena/ResultAftermath.h"
#include "game/arena/ResultBanner.h"
#include "game/arena/ResultCommentCard.h"
#include "game/arena/ResultReplayCard.h"
#include "game/arena/ResultStanding.h"
#include "game/arena/ResultTierUpCard.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/SceneIngame.h"
#include "game/battle/UnitFighter.h"
#include "game/core/GameManager.h"
#include "game/core/PrefsHelper.h"
#include "game/core/ResourceCommon.h"
#include "game/data/Data_League.h"
#include "game/data/Data_UserLevel.h"
#include "game/pvp/InDataUserInfoSet.h"
#include "game/services/DialogShare.h"
#include "game/state/UserAreaStageData.h"
#include "game/state/UserInfoData.h"
#include "game/ui/ModuleBlurPanel.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr int kTextReward = 112;
constexpr int kTextPenalty = 565;
constexpr int kTextNoPenalty = 596;

constexpr Color kPenaltyColor = Color::Rgb(0x961e15);
constexpr float kOpeningPause = 0.5f;
constexpr float kCardSeconds = 0.3f;

int TitleAt(int level) { return Data_UserLevel::GetData(level)->Title; }

std::string PlayerCaption(int level) {
  return Format("<color=#A2E17EFF><size=25>{0}</size></color>\n{1}", ModuleText::Get(TitleAt(level)),
                Text::Literal(UserInfoData::me()->Name));
}

/// Brings a button up into its place in the row.
void RaiseButton(const Ref<Node>& button, float delay) {
  // The parent takes up the place in the row, so a button that is not raised leaves its parent as
  // it was.
  button->parent()->SetActive(true);
  button->SetAnchoredPosition({0, -500});
  Tween::AnchorPosY(button, 0, 0.5f).SetEase(Ease::OutCubic).SetDelay(delay);
}

}  // namespace

POMBLE_COMPONENT(PanelResult);

void PanelResult::Bind(Binder& bind) {
  BIND(goWin, goLose, goTierUpResult, goComment, goReplay, goProfile, goTierProfile);
  BIND(goResult, rtPlayer, rtReward, goScreen, goTapHint, goCelebration, rtHome, rtRestart, rtNext);
  BIND(goFollower, goTrophy, goMat1, goMat2, goCoin, imgFollowerIcon, imgMatIcon1, imgMatIcon2);
  BIND(txtPlayerName, txtRewardTitle, txtRewardFollower, txtRewardTrophy, txtRewardMat1, txtRewardMat2, txtRewardCoin);
  bind.Click("goScreen", {this, &PanelResult::OnClickScreen});
  bind.Click("btnHome", Guarded([this] { OnClickLeave(RestartType::None); }));
  bind.Click("btnRestart", Guarded([this] { OnClickLeave(RestartType::Restart); }));
  bind.Click("btnNext", Guarded([this] { OnClickLeave(RestartType::Next); }));
}

void PanelResult::ShowResult(int winnerSlot, LeagueStatus status) {
  SetActive(true);
  // Both routines and their helpers read this field, so it has to be set before either starts.
  isWinResult = GameManager::currentStage->SelectFighter == winnerSlot;
  StartRoutine(status == LeagueStatus::PvP ? CoShowResultPvP(winnerSlot) : CoShowResult(winnerSlot, status));
}

void PanelResult::OnClickScreen() {
  // Only the back key gets here past the share sheet.
  if (const auto sheet = Scenes::Find<DialogShare>()) return sheet->BackPress();
  // Taking the flag down with the tap makes a double tap count once. WaitForTap and CoProgress
  // watch the flag, CoLeave watches the count.
  if (std::exchange(mIsTouchable, false)) ++mStep;
}

void PanelResult::OnClickLeave(RestartType type) {
  // The choice has to be stored before the click is passed on, as that click lets CoLeave end the
  // play.
  GameManager::restartType = type;
  PlaySound(SFXType::UIBtn);
  OnClickScreen();
}

// Arms the screen for one tap and waits until OnClickScreen takes the flag down.
Routine PanelResult::WaitForTap() {
  mIsTouchable = true;
  goTapHint->SetActive(true);
  co_await Until([this] { return !mIsTouchable; });
  goTapHint->SetActive(false);
}

Routine PanelResult::CoShowResult(int winnerSlot, LeagueStatus status) {
  const auto league = GameManager::currentStage->leagueData();
  const bool isTierUp = status == LeagueStatus::TierUpPlaying;
  const auto outcome = BattleOutcome::OfStage(*league, isWinResult, isTierUp, IngameEnv::instance->totemSetList);
  const StandingChange& levels = outcome.standing;
  FillRewards(outcome, isTierUp);
  goProfile->Show(levels);
  // The caption starts with the rank held before the battle and changes once the progress has been
  // shown.
  txtPlayerName->SetText(PlayerCaption(levels.prevRank));

  co_await CoBanner(0.8f);
  // The stage title changes after the banner has closed, so the result is not given away early.
  SceneIngame::instance->panelStageInterface->ShowTitle(false);
  if (isTierUp) {
    co_await goTierUpResult->Open(league, isWinResult);
    co_await WaitForTap();
    co_await goTierUpResult->Close();
  }
  co_await CoCards();
  co_await CoProgress(goProfile);

  // Several ranks can share a title, so the caption is renewed when the title differs, not at
  // every new rank.
  if (TitleAt(levels.curRank) != TitleAt(levels.prevRank)) {
    txtPlayerName->SetText(PlayerCaption(levels.curRank));
    Spring(txtPlayerName, 0.8f, 1);
  }
  // Stores the rank below the new one, whatever the start: going from 4 to 5 stores 4, and from 4
  // to 6 stores 5.
  if (levels.curRank > levels.prevRank) PrefsHelper::SetInt(PrefsType::EVENT_LEVELUP, levels.curRank - 1);
  co_await PlayResultStory(league, isWinResult, isTierUp);

  ShowButtons(ResultChoices::After(*GameManager::currentStage, isWinResult));
  co_await CoLeave(winnerSlot);
}

Routine PanelResult::CoShowResultPvP(int winnerSlot) {
  const int opponentTrophy = InDataUserInfoSet::Cache().trophy;
  const auto outcome = BattleOutcome::OfPvP(opponentTrophy, isWinResult, IngameEnv::instance->totemSetList);
  ModuleText::Set(txtRewardTitle, isWinResult ? kTextReward : kTextPenalty);
  goTrophy->SetActive(true);
  txtRewardTrophy->SetText(Format("{0}", outcome.change));
  // The colour is changed on a loss alone; a win keeps the one the text already has.
  if (!isWinResult) txtRewardTrophy->color = kPenaltyColor;
  FillCoins(outcome.coins);
  goTierProfile->Show(outcome.standing);
  txtPlayerName->SetText(PlayerCaption(UserInfoData::me()->Level));

  co_await CoBanner(0.7f);
  // The comment card takes the place of the league's tier-up card and, like it, needs a tap of its
  // own before the result cards come.
  co_await goComment->Open(isWinResult);
  co_await WaitForTap();
  co_await goComment->Close();
  SceneIngame::instance->panelStageInterface->ShowPvPTitle(isWinResult);
  co_await CoCards();
  co_await CoProgress(goTierProfile);

  ShowButtons({});
  co_await CoLeave(winnerSlot);
}

// Shows the follower change and coins for any league result, and the materials for a win. The rows
// are switched on but not off, apart from the coins, so the others count on starting hidden.
void PanelResult::FillRewards(const BattleOutcome& outcome, bool isTierUp) {
  goFollower->SetActive(true);
  FillCoins(outcome.coins);
  if (!isWinResult) {
    ModuleText::Set(txtRewardTitle, outcome.change != 0 ? kTextPenalty : kTextNoPenalty);
    // The change of a lost battle must be zero or less: -12 is turned into 12 and printed behind a
    // fixed minus sign.
    txtRewardFollower->SetText(Format("-{0:D}", -outcome.change));
    imgFollowerIcon->color = txtRewardFollower->color = kPenaltyColor;
    return;
  }
  ModuleText::Set(txtRewardTitle, kTextReward);
  txtRewardFollower->SetText(Format("{0}", outcome.change));
  goMat1->SetActive(true);
  imgMatIcon1->sprite = ResourceCommon::GetRewardImage(GameManager::currentRewardType);
  txtRewardMat1->SetText(Format("{0}", outcome.materials));

  const auto league = GameManager::currentStage->leagueData();
  // The second material belongs to a won tier-up battle, and a RewardType of 0 means that the
  // league has none.
  if (!isTierUp || league->RewardType == 0) return;
  goMat2->SetActive(true);
  imgMatIcon2->sprite = ResourceCommon::GetRewardImage(league->RewardType);
  txtRewardMat2->SetText(Format("{0}", league->RewardValue));
}

void PanelResult::FillCoins(int coins) {
  goCoin->SetActive(coins > 0);
  txtRewardCoin->SetText(Format("{0}", coins));
}

Routine PanelResult::CoBanner(float backdropGrey) {
  co_await Seconds(kOpeningPause);
  const Color tint{backdropGrey, backdropGrey, backdropGrey};
  SceneIngame::instance->panelBlur->SetBlurPanel(true).SetColor(tint).SetDuration(0.5f);
  goCelebration->SetActive(isWinResult);
  const auto banner = isWinResult ? goWin : goLose;
  banner->Show(*IngameEnv::instance->selectFighter);
  co_await WaitForTap();
  co_await banner->Close();
}

Routine PanelResult::CoCards() {
  goResult->SetActive(true);
  // The reward card starts later than the player's, so it is shrunk to nothing first or it would
  // stand there at full size.
  rtReward->SetScale(0);
  PlaySound(SFXType::UIMove1);
  PopIn(rtPlayer, kCardSeconds);
  // The player's card is not awaited, so the two overlap: the reward follows 0.3 / 4 = 0.075
  // seconds behind.
  co_await Seconds(kCardSeconds / 4);
  PlaySound(SFXType::UIMove1);
  co_await PopIn(rtReward, kCardSeconds);
}

// Advances the standing once a frame until it stops moving or a tap breaks the loop. Settle runs
// in both cases, and a standing that does not move skips the loop.
Routine PanelResult::CoProgress(Ref<ResultStanding> standing) {
  ShowReplay();
  mIsTouchable = standing->isMoving();
  while (mIsTouchable && standing->isMoving()) {
    standing->Advance();
    co_await NextFrame();
  }
  standing->Settle();
  // The taps on the banner and cards, and the one that cut the progress short, have raised the
  // count too. Left in place, they would make CoLeave end the play before a button is pressed.
  mStep = 0;
}

void PanelResult::ShowReplay() {
  constexpr float kCardsAsideX = -190;
  if (!ResultReplayCard::IsOffered()) return;
  goReplay->Show(isWinResult);
  // Moves the cards left and shrinks them a little beside the replay card. Nothing waits for it,
  // so the progress starts at the same time.
  Tween::AnchorPosX(goResult, kCardsAsideX, kCardSeconds).SetEase(Ease::OutCubic);
  Tween::Scale(goResult, 0.95f, kCardSeconds);
}

void PanelResult::ShowButtons(const ResultChoices& choices) {
  constexpr float kStagger = 0.1f;
  // From here a tap beside the buttons must not count as leaving; the buttons call OnClickScreen
  // themselves.
  goScreen->SetActive(false);
  RaiseButton(rtHome, 0);
  if (choices.canRestart) RaiseButton(rtRestart, kStagger);
  // The buttons rise one after another without a gap: next comes at 0.2 seconds behind restart, or
  // at 0.1 if restart is not offered.
  if (choices.canGoNext) RaiseButton(rtNext, choices.canRestart ? 2 * kStagger : kStagger);
}

Routine PanelResult::CoLeave(int winnerSlot) {
  // The scene stays if the server cannot be told the result, and the next press then tries again.
  while (true) {
    mIsTouchable = true;
    co_await Until([this] { return mStep > 0; });
    // Cleared before EndPlay, so that a failed attempt waits for a new press instead of repeating
    // at once.
    mStep = 0;
    SceneIngame::instance->EndPlay(winnerSlot, isWinResult);
  }
}

}  // namespace pomble
