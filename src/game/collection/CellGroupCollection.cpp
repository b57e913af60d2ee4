/*
 * Fills in the shared part of a collection row and shows one of its three panels: the info panel
 * while the tally is incomplete, the button once it is complete, and the end panel after the
 * reward is taken, whatever the tally says.
 */
#include "game/collection/CellGroupCollection.h"

#include "game/ui/ModuleText.h"

namespace pomble {

void CellGroupCollection::Bind(Binder& bind) {
  BIND(titleText, progressText, rewardAmountTexts, infoPanel, rewardButtonPanel, endPanel);
  rewardButton =
      bind.Click("rewardButton", Guarded([this] { OnRewardButtonClicked(rewardButton->node().position()); }));
}

void CellGroupCollection::ShowGroup(int titleKey, Tally tally, int gems, bool isRewarded) {
  ModuleText::Set(titleText, titleKey);
  progressText->SetText(Format("{0}/{1}", tally.owned, tally.total));
  for (const auto& label : rewardAmountTexts) label->SetText(Format("x{0}", gems));
  infoPanel->SetActive(!isRewarded && !tally.isComplete());
  rewardButtonPanel->SetActive(!isRewarded && tally.isComplete());
  endPanel->SetActive(isRewarded);
}

}  // namespace pomble
