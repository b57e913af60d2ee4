#pragma once

#include <string>

#include "engine/Prelude.h"
#include "game/core/GameTypes.h"
#include "game/core/ScenarioTypes.h"
#include "model/Enums.h"
#include "model/Shared.h"
#include "model/protocol/ProtocolEnums.h"

namespace pomble {

class DialogAds;
class DialogAreaInfo;
class DialogArenaInfo;
class DialogArenaRole;
class DialogCollection;
class DialogFighterInfo;
class DialogGetTotem;
class DialogInfo;
class DialogCredit;
class DialogExit;
class DialogMail;
class DialogNotice;
class DialogReview;
class DialogSetting;
class DialogInputCoupon;
class DialogInputName;
class DialogInputComment;
class DialogLevelUp;
class DialogManageTotem;
class DialogProfile;
class DialogSelectMode;
class DialogShaman;
class DialogSkillInfo;
class DialogSmith;
class DialogStatusInfo;
class DialogStore;
class DialogUpgradeCoinBox;
class DialogUserTitleInfo;
class FieldAltar;
class LobbyShaman;
class ModuleBlurPanel;
class PanelArea;
class PanelCameraHandle;
class PanelLobby;
class PanelStatus;
struct Data_Goods;
struct Data_Skill;
struct MailData;
struct InDataUserInfoSet;
struct UserAreaStageData;
struct UserItemData;
struct UserTotemData;
struct ViewDataFighterCollectionInfo;

/// The Lobby scene, and the way in to it for every screen: it holds the panels, opens the dialogs, guards the change of
/// field and starts the tutorials. Each feature's openers are in a source file of their own.
class SceneLobby : public Component {
 public:
  /// Empty outside the lobby.
  static inline Ref<SceneLobby> instance;

  // Fields.
  /// Slides to a field, unless it is locked or a tutorial wants the player elsewhere; `onComplete` then never runs.
  void ChangeArea(FieldType type, Action<> onComplete = nullptr);
  void SetFieldTitle(FieldType type);

  Ref<PanelLobby> panelLobby;
  Ref<PanelCameraHandle> panelCameraHandle;
  Ref<PanelStatus> panelStatus;
  Ref<ModuleBlurPanel> panelBlur;
  Ref<FieldAltar> altar;

  // Tutorials.
  /// Starts the script of a step that is not complete, in place of any other; NONE is the current step.
  bool CheckMainScenario(MainScenarioType type = MainScenarioType::NONE);
  /// Starts a lesson that is due, or with `isForce` any lesson, unless a script is running.
  bool CheckSubScenario(SubScenarioType type, bool isForce = false);
  bool IsPlayScenario() const;

  /// The opening shot, which plays "Intro_Lobby_Start".
  Ref<Node> goEvent;
  Ref<Animator> animEvent;

  // Areas and matches.
  /// Asks first which match to play, where the stage offers its promotion match.
  void ShowArenaInfo(int areaID, int stageID);
  void ShowArenaInfo(int areaID, int stageID, bool isTierUp);
  void ShowSelectMode(int areaID, int stageID);
  void ShowAreaInfo(int areaID);
  void ShowArenaRole(const Shared<UserAreaStageData>& data, bool isTierUp);
  void ShowFighterInfo(const Shared<ViewDataFighterCollectionInfo>& data);
  void ShowFighterInfo(int tribeID, int grade, bool acquired);

  Ref<PanelArea> panelArea;
  Ref<DialogAreaInfo> dialogAreaInfo;
  Ref<DialogArenaInfo> dialogArenaInfo;
  Ref<DialogSelectMode> dialogSelectMode;
  Ref<DialogArenaRole> dialogArenaRole;
  Ref<DialogFighterInfo> dialogFighterInfo;

  // Totems, the smith and the shaman.
  void ShowManageTotem();
  void ShowSmithDialog();
  void ShowShamanDialog();
  /// Opens the shop at that miracle.
  void ShowShamanDialogFocus(Shared<UserItemData> itemData);
  /// Reveals new totems, behind a fade to black.
  void ShowGetTotem(SharedList<UserTotemData> data);

  Ref<DialogManageTotem> dialogManageTotem;
  Ref<DialogSmith> dialogSmith;
  Ref<DialogShaman> dialogShaman;
  Ref<DialogGetTotem> dialogGetTotem;
  /// The shaman who comes to the PvP field.
  Ref<LobbyShaman> pvpShaman;
  /// The seconds that taps on the smith have taken off his job.
  int touchCount = 0;

  // The store, offers and mail.
  void ShowStore();
  void ShowStore(StoreCategory category);
  /// The receipt for bought goods, or for a single reward.
  void ShowGoodsInfo(const Shared<Data_Goods>& goods);
  void ShowGoodsInfo(RewardType type, int count);
  void ShowStatusInfo(int titleID, int descID);
  void ShowStatusInfo(std::string title, std::string desc);
  void ShowAdsDialog(AdsType type);
  void ShowUpgradeCoinBox();
  /// `titleID` is a text key, or 0 for that of a rename.
  void ShowInputName(Action<> callback, int titleID);
  void ShowInputCoupon();

  Ref<DialogStore> dialogStore;
  Ref<DialogStatusInfo> dialogStatusInfo;
  Ref<DialogAds> dialogAds;
  Ref<DialogUpgradeCoinBox> dialogUpgradeCoinBox;
  Ref<DialogInputName> dialogInputName;
  Ref<DialogInputCoupon> dialogInputCoupon;

  // Mail, notices and the dialogs about the game itself.
  void ShowMail(const MailData& data, Action<> callback);
  void ShowSetting();
  void ShowCredit();
  void ShowReview();
  void ShowExit();

  Ref<DialogMail> dialogMail;
  Ref<DialogNotice> dialogNotice;
  Ref<DialogSetting> dialogSetting;
  Ref<DialogCredit> dialogCredit;
  Ref<DialogReview> dialogReview;
  Ref<DialogExit> dialogExit;

  // Settings and the account.

  // Collections.
  void ShowDialogCollection();

  Ref<DialogCollection> dialogCollection;

  // The profile and the Guardian League.
  void ShowProfile();
  void ShowProfile(const InDataUserInfoSet& infoSet);
  void ShowUserTItleInfo();
  void ShowInputComment(Action<> callback, int titleID);

  Ref<DialogProfile> dialogProfile;
  Ref<DialogUserTitleInfo> dialogUserTitleInfo;
  Ref<DialogInputComment> dialogInputComment;

  // Announcements and explanations.
  void ShowLevelUp();
  void ShowSkillInfo(Shared<Data_Skill> skill);
  /// Does nothing for an empty slot.
  void ShowMiracleInfo(Shared<UserItemData> itemData);
  void ShowInfo(std::string title, std::string desc);

  Ref<DialogLevelUp> dialogLevelUp;
  Ref<DialogSkillInfo> dialogSkillInfo;
  Ref<DialogInfo> dialogInfo;

 private:
  void Bind(Binder& bind) override;
  void BindTotems(Binder& bind);
  void BindServices(Binder& bind);
  void BindProfile(Binder& bind);
  void OnCreate() override;
  void OnStart() override;

  void BindStore(Binder& bind);
  void StartStore();
  void ShowBuyGoodsResult(bool isSuccess, std::string productID);

  bool AllowsField(FieldType type);
  void OnChangeFieldEvent(FieldType type);
  Routine CoFieldTitle(FieldType type);
  Routine FadeFieldTitle(float alpha, float perSecond);

  void StartScript(Routine script);

  Ref<CanvasGroup> fieldTitleGroup;
  Ref<Text> txtFieldTitle;
  RoutineHandle mFieldTitle;

  RoutineHandle mScenarioProcess;
};

}  // namespace pomble
