#pragma once

#include "engine/Prelude.h"
#include "game/core/GameTypes.h"
#include "model/Enums.h"

namespace pomble {

class ResultBanner;
class ResultCommentCard;
class ResultReplayCard;
class ResultStanding;
class ResultTierUpCard;
struct BattleOutcome;
struct ResultChoices;

/// Closes every battle: who won, what was earned, how far that takes the player, and where to go next. It moves on by
/// taps, and leaves talking to the server to the scene.
class PanelResult : public Component {
 public:
  /// `winnerSlot` is -1 when the player gave up.
  void ShowResult(int winnerSlot, LeagueStatus status);
  /// A tap anywhere, or the back key.
  void OnClickScreen();

  bool isWinResult = false;

 private:
  void Bind(Binder& bind) override;
  void OnClickLeave(RestartType type);
  Routine WaitForTap();

  Routine CoShowResult(int winnerSlot, LeagueStatus status);
  Routine CoShowResultPvP(int winnerSlot);
  Routine CoBanner(float backdropGrey);
  Routine CoCards();
  Routine CoProgress(Ref<ResultStanding> standing);
  void ShowReplay();
  void ShowButtons(const ResultChoices& choices);
  Routine CoLeave(int winnerSlot);
  void FillRewards(const BattleOutcome& outcome, bool isTierUp);
  void FillCoins(int coins);

  Ref<ResultBanner> goWin, goLose;
  Ref<ResultTierUpCard> goTierUpResult;
  Ref<ResultCommentCard> goComment;
  Ref<ResultReplayCard> goReplay;
  Ref<ResultStanding> goProfile, goTierProfile;
  Ref<Node> goResult, rtPlayer, rtReward, goScreen, goTapHint, goCelebration;
  Ref<Node> goFollower, goTrophy, goMat1, goMat2, goCoin;
  Ref<Node> rtHome, rtRestart, rtNext;
  Ref<Text> txtPlayerName, txtRewardTitle, txtRewardFollower, txtRewardTrophy;
  Ref<Text> txtRewardMat1, txtRewardMat2, txtRewardCoin;
  Ref<Image> imgFollowerIcon, imgMatIcon1, imgMatIcon2;
  /// Set while a tap is wanted; the tap clears it.
  bool mIsTouchable = false;
  /// The taps accepted since the bar settled. The first of them leaves the screen.
  int mStep = 0;
};

}  // namespace pomble
