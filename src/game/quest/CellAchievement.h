/*
 * Declares the achievement row, which keeps a copy of what it shows for its claim button and
 * shortcut to use.
 */
#pragma once

#include "game/quest/AchievementViewData.h"
#include "game/quest/QuestCell.h"
#include "game/ui/SUILoopScroll.h"

namespace pomble {

/// A chain of achievements: in progress, waiting for its reward, or finished.
class CellAchievement : public QuestCell, public ISUIScrollItem<AchievementViewData> {
 public:
  // One handler serves all cells; assigning it again replaces the earlier one.
  static inline Action<AchievementViewData> OnClickReward;

  void DisplayItem(const AchievementViewData& row) override;

 private:
  void Bind(Binder& bind) override;
  void Claim() const override { OnClickReward(mCurrentData); }
  // Needs a displayed row, since data is empty until then.
  ShortcutType shortcut() const override { return mCurrentData.data->ShortcutType; }
  void SetToProgress();
  void SetToWaitForReward();
  void SetToEnd();
  void SetFinished(bool isFinished);

  Ref<Text> levelText, completeText, endTitle, endDesc, endProgress;
  // Shown and hidden in opposition by SetFinished.
  std::vector<Ref<Node>> onEndActivatedObjects, onEndDeactivatedObjects;
  AchievementViewData mCurrentData;
};

}  // namespace pomble
