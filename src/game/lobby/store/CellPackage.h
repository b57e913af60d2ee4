#pragma once

#include <vector>

#include "game/lobby/store/StoreCell.h"

namespace pomble {

class UIFlowText;

/// One of the day's limited offers: a single reward, several, or a totem set.
class CellPackage : public StoreCell {
 public:
  void DisplayItem(Shared<Data_Goods> goods);
  /// Shows how long the offer still stands.
  void UpdateCooltime(int seconds);

  Ref<Node> goTwinkle;

 private:
  void Bind(Binder& bind) override;
  void OnClickPurchase() override;
  void ShowRewards();
  void ShowRewardRow(int index, Sprite icon, int count, Color tint);
  void ShowLimit();
  bool IsSoldOut() const;

  Ref<Node> rtRewardGroup, goSingleReward, goLimit;
  Ref<Text> txtLimitCount, txtSoldOut, txtCooltime, txtSingleReward;
  Ref<Image> imgSingleRewardIcon;
  Ref<UIFlowText> flowText;
  std::vector<Ref<Node>> goRewardList;
  std::vector<Ref<Image>> imgRewardList;
  std::vector<Ref<Text>> txtRewardList;
};

}  // namespace pomble
