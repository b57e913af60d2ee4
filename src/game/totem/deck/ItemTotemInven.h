#pragma once

#include "game/totem/TotemGrid.h"

namespace pomble {

/// The totems that are not on the pole, with the buttons that sell them and that make room for more.
/// Attribute: `tagSprites`, the sell button's outside and inside sell mode.
class ItemTotemInven : public TotemGrid {
 public:
  void UpdateInven() override;
  void UpdateInfo() override;
  void ChangeInvenMode(bool isSellMode);
  /// Puts every tab but the first away at once, or brings them back.
  void SetFiltersHidden(bool isHidden);

 private:
  void Bind(Binder& bind) override;
  SharedList<UserTotemData> ListTotems(TotemType type) const override;
  Routine CoChangeInvenMode(bool isSellMode);
  void OnClickAddInven();
  void AddInven();

  Ref<Text> txtTotemCount, txtBtnSell, txtSelectCount, txtSellReward;
  Ref<Node> goFilterGroup, goSellGroup, rtSellTag, rtCancelTag;
  Ref<Image> imgSellPanel, imgBtnSell;
  std::vector<Sprite> tagSprites;
  RoutineHandle changeInvenMode;
};

}  // namespace pomble
