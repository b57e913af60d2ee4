#pragma once

#include "engine/Prelude.h"
#include "game/data/ConfigData.h"
#include "model/Shared.h"

namespace pomble {

struct Data_Goods;

/// How a goods is paid for: the values of its BuyType.
enum class BuyType { Ad = 0, Gem = 3, Cash = 10 };

BuyType BuyTypeOf(const Data_Goods& goods);

/// What the store's two kinds of cell share: a goods with its name, picture and buy button.
class StoreCell : public Component {
 public:
  /// Every purchase of a cell ends here; the store listens.
  static inline Action<Shared<Data_Goods>> OnPurchaseEvent;

  Ref<Image> imgBtn;

 protected:
  void Bind(Binder& bind) override;
  virtual void OnClickPurchase() = 0;

  void ShowGoods(Shared<Data_Goods> goods);
  /// For goods that cost gems or cash.
  void ShowPrice();
  /// Puts words in place of a gem price.
  void ShowCaption(std::string caption, bool isEnabled, ButtonColor color);
  /// Japanese and Chinese are set smaller than `fontSize`, to keep their lines whole.
  void ShowDescription(std::string text, float fontSize);
  /// Asks before spending the gems.
  void ConfirmPurchase();
  void Purchase() { OnPurchaseEvent(mGoodsData); }

  Shared<Data_Goods> mGoodsData;
  Ref<Image> imgMain;
  Ref<Node> goReward, goInfo;
  Ref<Text> txtPriceCash;

 private:
  Ref<Text> txtTitle, txtPrice, txtInfo;
  Ref<Node> goPrice;
};

}  // namespace pomble
