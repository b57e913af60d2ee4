#pragma once

#include <vector>

#include "game/lobby/store/StoreCell.h"

namespace pomble {

/// A stall with goods that are always on sale. Attribute: `awnings`, a colour for each StoreCategory.
class CellGoods : public StoreCell {
 public:
  void DisplayItem(Shared<Data_Goods> goods);

 private:
  void Bind(Binder& bind) override;
  void OnClickPurchase() override;
  void ShowInfoPage(bool isShow);
  void ShowContents();
  void ShowAdOffer();
  Routine CoCooltimeProcess();

  Ref<Node> goCount, goBtnInfo, goBonus, goZoom, goAds;
  Ref<Text> txtCount, txtBonus;
  Ref<Image> imgRewardIcon, imgAwning;
  std::vector<Color> mAwnings;
  RoutineHandle mCooltimeProcess;
};

}  // namespace pomble
