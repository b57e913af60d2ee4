#pragma once

#include <vector>

#include "game/core/GameTypes.h"
#include "game/ui/SUIPanel.h"
#include "model/Shared.h"

namespace pomble {

class CellGoods;
class CellPackage;
struct Data_Goods;

/// The store: one scrolling row of the day's limited offers and then of the other goods, by category.
class DialogStore : public SUIPanel {
 public:
  void UpdateInfo() override;
  void ShowInfo() override;
  void HideInfo() override { SetTwinkles(false); }
  void BackPress() override;
  /// Scrolls to the first goods of a category.
  void SetFocus(StoreCategory type);

  Ref<Node> rtBtnBack;
  Ref<ScrollView> scrollRect;
  std::vector<Ref<CellGoods>> itemNormalList;
  /// The cell with the day's free goods; empty while they are not on offer.
  Ref<CellGoods> freeMatGoods;

 private:
  void Bind(Binder& bind) override;
  void OnClickTab(StoreCategory type);
  void SetTwinkles(bool isOn);
  void UpdateGoodsList();
  void ReportPackages();
  void OnPurchaseEvent(Shared<Data_Goods> goods);
  Routine CoFocus(StoreCategory type);
  Routine CoPackageListRefreshProcess();
  Routine CoAppear();
  Routine CoDisappear();
  void StopEffect();

  Ref<Node> rtTabGroup, rtTerms;
  Ref<CanvasGroup> goodsGroup;
  /// In the order of StoreCategory.
  std::vector<Ref<Button>> btnTabs;
  std::vector<Ref<Text>> txtBtnTitleList;
  std::vector<Ref<CellPackage>> itemPackageList;
  std::vector<Ref<Node>> rtSpacingList;

  SharedList<Data_Goods> mNormalList, mPackageList;
  /// The limited offers that the server was last told of.
  std::vector<int> mReportedPackages;
  RoutineHandle mShowEffect, mHideEffect, mDelayFocus, mPackageListRefreshProcess;
};

}  // namespace pomble
