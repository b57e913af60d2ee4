#pragma once

#include "game/core/GameTypes.h"
#include "game/ui/SUIPanel.h"
#include "model/Enums.h"

namespace pomble {

class LobbyCoinBox;
class LobbyFollowerAds;
class LobbyFollowerGroup;
class LobbyHotspot;
class LobbyPrayRoom;
class LobbyPvP;
class LobbyShaman;
class LobbySmith;
class LobbyTotemGroup;

/// The lobby's base panel: its buttons, and the things in the world that they stand for. Whenever it is uncovered it
/// brings them up to date and sees to whatever waits for the player, such as a level-up or mail.
class PanelLobby : public SUIPanel {
 public:
  void UpdateInfo() override;
  void ShowInfo() override;
  void HideInfo() override;
  /// Fades in with the buttons of the altar or of the PvP field.
  void ShowButtonsOf(FieldType field);
  /// Shows what the tutorial has reached at that step; with `isOnlyBtn` the world is left as it is.
  void SetLobbyUI(int mainScenario, bool isOnlyBtn);

  Ref<CanvasGroup> canvasGroup;
  Ref<Node> goLobbyGroup, goAltarGroup, goPvPGroup;
  Ref<Node> goBtnGroup, goBtnPlay, goBtnPvPFrame, rtBtnStore;

  // The coin box and the followers.
  void UpdateCoinBox();
  void CallGetCoin();
  void SetAdsButton(bool isShow) { goAdsBtn->SetActive(isShow); }
  /// Whether the store's free goods of the day are waiting.
  static bool IsDailyTicket();

  Ref<LobbyCoinBox> coinBox;
  Ref<LobbyFollowerGroup> followerGroup;
  Ref<LobbyFollowerAds> followerAds;
  Ref<LobbyHotspot> goBtnCoinBox;

  // The totem pole, the smith and the shaman.
  void TotemBoxTime();
  /// Puts the saved deck on the pole.
  void UpdateTotem();

  Ref<LobbyTotemGroup> totemGroup;
  Ref<LobbySmith> smith;
  Ref<LobbyShaman> shaman;
  Ref<LobbyHotspot> goBtnTotem, goBtnSmith, goBtnShaman;

  // The prayer room.
  void UpdatePrayRoom(bool isActive);

  Ref<LobbyPrayRoom> prayRoom;
  Ref<LobbyHotspot> goBtnQuest;

  // The gate to the Guardian League.
  void UpdatePvPArena(bool isActive);

  Ref<LobbyPvP> pvp;
  Ref<LobbyHotspot> goBtnPvP;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnAppPause(bool paused) override;

  // What a refresh sees to. Those that answer true have taken the screen.
  static bool CheckAdsEvent();
  static bool CheckLevelupEvent();
  bool CheckTutorials();
  void UpdateMarks();
  static bool CheckAccountLink();
  static bool CheckRestart();
  static bool CheckReviewFlowEvent();
  void CheckSummary();
  /// Shows the mail that waits, one after another.
  void ShowMail();

  void RefreshCoinBox();
  /// Answers whether there was anything to collect.
  bool GetCoinBox();
  Routine CoShowGain(int coins);

  Routine BoxTimeProcess();

  void BindButtons(Binder& bind);
  void OnClickShaman();
  void OnClickSmith();
  void OnClickManageTotem();
  void OnClickSetting();
  void OnClickShop();
  void OnClickUpgradeCoinBox();
  void OnClickAds();
  void OnClickShare();
  void OnClickQuest();
  void OnClickPvP();
  void LeaveFor(SceneType scene, bool endsLesson);
  Routine MoveToContentRoutine(SceneType scene);

  Ref<Node> goAdsBtn;
  Ref<Node> goNotiQuest, goNotiShaman, goNotiAltar, goNotiSmith;
  Ref<Node> goStoreReddot, goCollectionReddot, goSettingReddot;
  Ref<Node> goCoinTalkBox, goCoinFull, goCoinUpgrade, goTotemTalkBox;
  Ref<Text> txtTotemBoxTime, txtTotemComplete;
  Ref<Node> hudGetCoin, goStartParticle;
  Ref<CanvasGroup> canvasGroupGetCoin;
  Ref<Text> txtGetCoin;

  RoutineHandle mBoxTime, mGain;
  /// The summary is asked for once a visit.
  bool mIsGetSummary = false;
};

}  // namespace pomble
