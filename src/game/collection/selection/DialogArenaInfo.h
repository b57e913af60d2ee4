#pragma once

#include "game/ui/SUIPanel.h"
#include "model/Shared.h"

namespace pomble {

class ArenaDialogMotion;
class Countdown;
class ItemFighterInfo;
class ItemFighterSlot;
class ItemPlayerInfo;
struct UserFighterData;

/// The last screen before a league match: the player backs one of the stage's fighters and starts, or waits out the
/// stage's cooldown. The stage is GameManager::currentStage.
class DialogArenaInfo : public SUIPanel {
 public:
  /// Call it after showing the dialog.
  void SetData(int areaID, int stageID, bool isTierUp);

  void OnClickSelect(Shared<UserFighterData> data);
  void OnClickStart();
  /// Pays to skip the cooldown, or else for other fighters.
  void OnClickRefresh();
  void OnClickArenaRole();

  void UpdateInfo() override;
  void ShowInfo() override;
  void HideInfo() override;
  void BackPress() override;

  Ref<Node> rtBtnStart, rtBtnBack;
  Ref<ItemFighterInfo> itemFighterInfo;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void Refill();
  void ShowPlayerCard();
  void ShowRivalCard();
  void ShowLeague();
  void ShowTip(bool isShown);
  void ShowRefreshPrice(int price);
  void AskForFighters();
  void ShowFighters();
  void MarkSlots();
  void UpdateStartButton();
  void CountDown();
  void OnRefreshed();
  void OnStarted(int slot);
  void AskForChoice();

  Ref<CanvasGroup> mGroup;
  Ref<ArenaDialogMotion> mMotion;
  Ref<ItemPlayerInfo> itemPlayerInfo, itemGhostInfo;
  std::vector<Ref<ItemFighterSlot>> fighterList;
  Ref<Text> txtTitle, txtReward, txtFollower, txtGem, txtRefreshPrice, txtPrepare;
  Ref<Countdown> txtCooltime;
  Ref<Image> imgTitle, imgTier, imgRefreshBtn, imgPrepare;
  Ref<Node> goPrepare, goLoading, goReady, goFighterList, goGem;
  std::vector<Sprite> sprPrepares;

  bool mIsTierUp = false;
  /// A rival backs the last fighter: in a promotion match and in the master league.
  bool mIsGhost = false;
};

}  // namespace pomble
