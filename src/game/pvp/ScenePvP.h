#pragma once

#include <string>

#include "engine/Prelude.h"
#include "game/core/ScenarioTypes.h"
#include "model/Shared.h"

namespace pomble {

class DialogArenaRole;
class DialogBuyPvPToken;
class DialogFighterInfo;
class DialogHallOfFame;
class DialogInfo;
class DialogInputComment;
class DialogInputName;
class DialogMatch;
class DialogMatchLoading;
class DialogProfile;
class DialogPvPSeasonReward;
class DialogPvPTierUpReward;
class DialogSelectTribe;
class DialogShaman;
class DialogSkillInfo;
class DialogTierInfo;
class DialogUserTitleInfo;
class ModuleBlurPanel;
class PanelRank;
struct Data_PvPTier;
struct Data_Skill;
struct InDataUserInfoSet;
struct UserItemData;

/// The Guardian League's own scene. It opens every dialog there, keeps the backdrop and the status bar in step with the
/// one on top, and gives the league's two lessons.
class ScenePvP : public Component {
 public:
  /// Empty outside the scene.
  static inline Ref<ScenePvP> instance;

  /// The grade at which the player fights with a tribe; 0 while its favour is too low.
  static int GetUserTribeGrade(int tribeID);

  /// Looks for an opponent and then opens the match dialog.
  void ShowMatch();
  void ShowMatchLoading();
  void HideMatchLoading();
  void ShowSelectTribe();
  void ShowBuyPvPToken();
  void ShowPvPRole(const Shared<Data_PvPTier>& data);

  /// Fetches a player or a bot, and shows the profile.
  void GetUserInfoSet(std::int64_t uid);
  void ShowProfile();
  void ShowProfile(const InDataUserInfoSet& infoSet);
  void ShowUserTItleInfo();
  void ShowInputName(Action<> callback, int titleID);
  void ShowInputComment(Action<> callback, int titleID);

  void ShowHallOfFame();
  void ShowDIalogTierInfo();
  void ShowPvPSeasonReward(const Shared<Data_PvPTier>& tierData);
  void ShowPvPTierUpReward(const Shared<Data_PvPTier>& tierData);

  void ShowFighterInfo(int tribeID, int grade, bool acquired);
  void ShowSkillInfo(Shared<Data_Skill> skill);
  /// Does nothing for an empty slot.
  void ShowMiracleInfo(Shared<UserItemData> itemData);
  void ShowShamanDialogFocus(Shared<UserItemData> itemData);
  void ShowInfo(std::string title, std::string desc);

  void SetUI(bool isBlur, bool isShowStatus);
  void StartSeasonTimeTextUpdate();
  /// Starts a lesson that is not complete, in place of any other.
  bool CheckSubScenario(SubScenarioType type);
  void OnClick_Back();

  Ref<PanelRank> panelRank;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnStart() override;
  void InstallHooks();
  void OnClick_Match();
  Routine CoSeasonTime();

  Routine StartLesson();
  Routine TierLesson();

  Ref<DialogProfile> dialogProfile;
  Ref<DialogHallOfFame> dialogHallOfFame;
  Ref<DialogMatch> dialogMatch;
  Ref<DialogArenaRole> dialogArenaRole;
  Ref<DialogFighterInfo> dialogFighterInfo;
  Ref<DialogSkillInfo> dialogSkillInfo;
  Ref<DialogInfo> dialogInfo;
  Ref<DialogUserTitleInfo> dialogUserTitleInfo;
  Ref<DialogPvPSeasonReward> dialogPvPSeasonReward;
  Ref<DialogPvPTierUpReward> dialogPvPTierUpReward;
  Ref<DialogBuyPvPToken> dialogBuyPvPToken;
  Ref<DialogTierInfo> dialogTierInfo;
  Ref<DialogSelectTribe> dialogSelectTribe;
  Ref<DialogMatchLoading> dialogMatchLoading;
  Ref<DialogInputName> dialogInputName;
  Ref<DialogInputComment> dialogInputComment;
  Ref<DialogShaman> dialogShaman;
  Ref<ModuleBlurPanel> panelBlur;
  Ref<Node> trBg, rtMatchBtn;
  Ref<Text> txtSeasonTime;
  RoutineHandle mSeasonTime, mScenarioProcess;
};

}  // namespace pomble
