#pragma once

#include "engine/Prelude.h"
#include "game/core/ScenarioTypes.h"

namespace pomble {

class DialogLevelUp;
class FaithViewData;
class PanelAchievement;
class PanelFaith;
class PanelFaithDetail;
class PanelQuest;
class QuestCanvasSwitcher;
class QuestRewardPanel;
class QuestTapButtonPanel;

/// The prayer room: the pages of quests, achievements and statues, and the tours that introduce them.
class SceneQuest : public Component {
 public:
  void ShowIndex(int index);
  void ShowFaithDetail(const FaithViewData& viewData);
  void UpdateRedDot();
  /// The exit button and the back key.
  void OnOutButtonClicked();
  /// Starts the tour QUEST or FAITH if it is due, and answers whether it did.
  bool CheckSubScenario(SubScenarioType type);

 private:
  void Bind(Binder& bind) override;
  void OnStart() override;
  void Update() override;
  void OnDestroy() override;
  void OnRewardPanelClosed();
  void CheckLevelUpAndShowDialog();

  Routine CoQuestTour();
  Routine CoFaithTour();
  Routine CoAskForTab(int index);
  Routine CoAskForMissingPart();

  Ref<PanelQuest> questPanel;
  Ref<PanelAchievement> achievementPanel;
  Ref<PanelFaith> faithPanel;
  Ref<PanelFaithDetail> faithDetailPanel;
  Ref<QuestRewardPanel> rewardPanel;
  Ref<QuestTapButtonPanel> bottomButtonPanel;
  Ref<QuestCanvasSwitcher> canvasSwitcher;
  Ref<CanvasGroup> faithAmountGroup;
  Ref<DialogLevelUp> dialogLevelUp;

  bool mInDetailPanel = false;
  /// The page last asked for through the tab bar.
  int mCurrentShowIndex = 0;
  RoutineHandle mTour;
};

}  // namespace pomble
