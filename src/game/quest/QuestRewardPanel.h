#pragma once

#include "engine/Prelude.h"
#include "game/quest/QuestRewards.h"

namespace pomble {

class QuestItemUi;
class QuestRewardSumEntry;
struct Data_Achievement;
struct Data_Quest;

/// Presents a reward that was just claimed. The player's record holds it already, so the old totals are found by
/// subtraction.
class QuestRewardPanel : public Component {
 public:
  void ShowQuestReward(const Data_Quest& data);
  void ShowAchievementReward(const Data_Achievement& data);
  /// Skips the opening, or else sends the rewards to their totals and closes.
  void OnClick();
  void SetProfile(int follower, float progress, int level);

  Event<> onPanelOpen;
  Event<> onPanelClosed;

 private:
  void Bind(Binder& bind) override;
  void ShowReward(const QuestRewards& rewards, bool isQuestReward);
  void ShowFollowers(int follower);
  Routine CoOpen();
  void EndAnimation();
  Routine CoClose();
  Routine CoCountFollowers(int from, int to);

  Ref<CanvasGroup> mGroup;
  Ref<Image> backgroundImage, topLight;
  Ref<Particles> particle;
  Ref<LayoutGroup> rewardLayoutGroup;
  Ref<Node> rewardTextObject;
  /// The left and the right one, and where each slides from and to.
  std::vector<Ref<Node>> statues, statueStarts, statueEnds;
  std::vector<Ref<Node>> itemBackgrounds;
  std::vector<Ref<QuestItemUi>> rewardItems;
  std::vector<Ref<QuestRewardSumEntry>> rewardSumEntries;
  Ref<Node> profileRoot;
  Ref<Image> followerBarFillImage;
  Ref<Text> followerText, followerPercentageText, levelText;

  QuestRewards mRewards;
  bool mIsQuestReward = false;
  RoutineHandle mOpening;
  RoutineHandle mClosing;
};

}  // namespace pomble
