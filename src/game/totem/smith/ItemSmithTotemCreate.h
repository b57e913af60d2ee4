#pragma once

#include "engine/Prelude.h"
#include "model/Enums.h"

namespace pomble {

class ItemMat;
class ItemTotemBoxCountButton;
class TotemShares;
struct TotemBoxQuote;

/// The smith's first tab: the recipe for a box, and what it would give, take and cost.
class ItemSmithTotemCreate : public Component {
 public:
  /// Empties the sliders and fits them to what the player has.
  void ResetAll();
  /// Greys the create button, or lights it.
  void UpdateInfo();
  /// Of one box, or with `isMultiple` of all.
  int GetCurrentTotalMatCount(bool isMultiple) const;
  /// Of all boxes; -1 for anything but Mat1 to Mat3.
  int GetCurrentMatCount(RewardType type) const;
  int GetCurrentPrice() const { return mPrice; }

  /// Gets the materials of all boxes.
  Action<int> OnUpdateGuage;
  std::vector<Ref<ItemMat>> matList;
  Ref<ItemTotemBoxCountButton> itemCountButton;

 private:
  void Bind(Binder& bind) override;
  void OnChangeMat(ItemMat& item);
  void UpdateGauge();
  void ShowChances(const TotemBoxQuote& quote);
  void ShowFill(const TotemBoxQuote& quote);
  void ShowCooltime(const TotemBoxQuote& quote);

  Ref<TotemShares> shares;
  std::vector<Ref<CanvasGroup>> tierGroup;
  std::vector<Ref<Text>> txtTierProbList;
  Ref<Node> rtTotalFill, rtTotalBlock;
  Ref<Text> txtTotalMat, txtCooltime, txtCoinPrice;
  Ref<Image> btnCreate;
  int mPrice = 0;
};

}  // namespace pomble
