#pragma once

#include "engine/Prelude.h"
#include "game/quest/QuestRewards.h"

namespace pomble {

class QuestItemUi;
class UIGaugeBar;

/// What the cells of the quest list and of the achievement list have in common.
class QuestCell : public Component {
 public:
  Ref<Button> rewardButton, shortcutButton;
  std::vector<Ref<QuestItemUi>> rewardItemUis;

 protected:
  void Bind(Binder& bind) override;
  void ShowRewards(const QuestRewards& rewards);
  /// Switches between the look of a waiting reward and that of work in progress.
  void SetClaimable(bool isClaimable);
  static void SetAllActive(const std::vector<Ref<Node>>& nodes, bool isActive);

  Ref<Text> titleText, descText;
  Ref<Image> iconImage, backgroundFrameImage;
  Ref<UIGaugeBar> progressGaugeBar;
  Ref<Node> redDot;

 private:
  virtual void Claim() const = 0;
  virtual ShortcutType shortcut() const = 0;

  std::vector<Ref<Node>> onRewardActivatedObjects, onIdleActivatedObjects;
};

}  // namespace pomble
