#pragma once

#include <vector>

#include "game/ui/PopupDialog.h"

namespace pomble {

struct Data_CoinBox;

/// Shows what the coin box holds and earns, and upgrades it for materials.
class DialogUpgradeCoinBox : public PopupDialog {
 public:
  void UpdateInfo() override;
  void ShowInfo() override;
  void BackPress() override;

 private:
  void Bind(Binder& bind) override;
  void ShowPrice(const Data_CoinBox& box, bool isTop);
  void ShowValues(const Data_CoinBox& box);
  void OnClickUpgrade();

  Ref<Text> txtTitle, txtMaxValue, txtBonusValue, txtSpeedValue, txtBtn, txtLock;
  /// Mat1 to Mat3.
  std::vector<Ref<Text>> txtMats;
  Ref<Image> imgCoinbox, imgBtn;
  Ref<Node> goBtnLock;
};

}  // namespace pomble
