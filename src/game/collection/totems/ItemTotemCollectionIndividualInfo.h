/*
 * Declares the view of one part on a set's page; Set is its only public call and may be repeated,
 * since no earlier data is kept.
 */
#pragma once

#include "engine/Prelude.h"

namespace pomble {

class ItemFighterInfoAbility;
struct ViewDataTotemCollectionIndividualInfo;

/// One part on a set's page.
class ItemTotemCollectionIndividualInfo : public Component {
 public:
  void Set(const ViewDataTotemCollectionIndividualInfo& info);

 private:
  void Bind(Binder& bind) override;

  Ref<Text> levelText, gradeText, attackPowerText, hpText;
  Ref<Image> iconImage, frameImage, totemTypeImage;
  std::vector<Ref<ItemFighterInfoAbility>> abilities;
  Ref<Node> optionGroup, noTotemObject;
};

}  // namespace pomble
