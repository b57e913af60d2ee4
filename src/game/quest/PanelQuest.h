#pragma once

#include "engine/Prelude.h"

namespace pomble {

class QuestRewardPanel;
class SUILoopScroll;

/// The page of open quests.
class PanelQuest : public Component {
 public:
  void UpdateInfo();
  void GetReward(int questID);

  /// Raised after each redraw.
  Event<> onUpdate;
  Ref<SUILoopScroll> questScroll;

 private:
  void Bind(Binder& bind) override;
  void OnStart() override;

  Ref<QuestRewardPanel> rewardPanel;
  Ref<Node> onNoQuestObject;
};

}  // namespace pomble
