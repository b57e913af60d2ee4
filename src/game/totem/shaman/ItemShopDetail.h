#pragma once

#include "engine/Prelude.h"
#include "model/Shared.h"

namespace pomble {

struct Data_Item;

/// The shop's page for one miracle, with the button that buys or upgrades it.
class ItemShopDetail : public Component {
 public:
  /// With no item the page is blank.
  void SetData(const Shared<Data_Item>& item);

  /// After the server has granted a level.
  Action<int> onUpgraded;

 private:
  struct Offer;

  void Bind(Binder& bind) override;
  void ShowButton(const Offer& offer);
  void OnClickUpgrade();

  Ref<Image> imgItem, btnUpgrade, imgPriceIcon;
  Ref<Text> txtName, txtType, txtLevel, txtDesc, txtCooltimeTitle, txtLockLevel, txtBtn, txtPrice;
  Ref<Node> goLock;
  Shared<Data_Item> mItem;
};

}  // namespace pomble
