#pragma once

#include "engine/Prelude.h"

namespace pomble {

class QuestRewardPanel;
class SUILoopScroll;

/// The page of achievements.
class PanelAchievement : public Component {
 public:
  void ShowInfo();
  void GetReward(int achievementID);

  /// Raised after each redraw.
  Event<> onUpdate;
  Ref<SUILoopScroll> achievementScroll;

 private:
  void Bind(Binder& bind) override;
  void OnStart() override;

  Ref<QuestRewardPanel> rewardPanel;
};

}  // namespace pomble
