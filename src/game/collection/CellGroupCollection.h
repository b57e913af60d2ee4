#pragma once

#include "engine/Prelude.h"
#include "game/collection/Tally.h"

namespace pomble {

/// What a tribe's row and an animal's share: the name, the count, and a reward that is promised, ready or taken. The
/// row holds a "titleText" and the template `CollectionReward`.
class CellGroupCollection : public Component {
 protected:
  void Bind(Binder& bind) override;
  void ShowGroup(int titleKey, Tally tally, int gems, bool isRewarded);

 private:
  /// Takes the button's place in the world.
  virtual void OnRewardButtonClicked(Vec2 position) = 0;

  Ref<Text> titleText, progressText;
  std::vector<Ref<Text>> rewardAmountTexts;
  Ref<Node> infoPanel, rewardButtonPanel, endPanel;
  Ref<Button> rewardButton;
};

}  // namespace pomble
