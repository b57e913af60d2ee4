// The lobby's ways into the store, the offers, and the dialogs for a name and a coupon.
#include "game/data/Data_Goods.h"
#include "game/lobby/PanelStatus.h"
#include "game/lobby/SceneLobby.h"
#include "game/lobby/store/DialogAds.h"
#include "game/lobby/store/DialogStatusInfo.h"
#include "game/lobby/store/DialogStore.h"
#include "game/lobby/store/DialogUpgradeCoinBox.h"
#include "game/net/DialogInputCoupon.h"
#include "game/net/DialogInputName.h"
#include "game/net/FailureHooks.h"
#include "game/net/InAppManager.h"
#include "game/net/QBP.h"
#include "game/ui/ModuleBlurPanel.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

/// The platform answers for all products at once, so this one speaks for the rest.
constexpr char kFirstProduct[] = "com.quorbit.pomble.gem_0";

}  // namespace

void SceneLobby::BindStore(Binder& bind) {
  BIND(dialogStore, dialogStatusInfo, dialogAds, dialogUpgradeCoinBox, dialogInputName, dialogInputCoupon);
}

// Needs BindStore to have run, since it sets a callback on the name dialog.
void SceneLobby::StartStore() {
  InAppManager::instance->InitializePurchasing({this, &SceneLobby::ShowBuyGoodsResult});
  // Lets code that has no hold on the lobby open the store at a category.
  FailureHooks::showStore = Guarded([this](StoreCategory category) { ShowStore(category); });
  dialogInputName->OnShowCallback = Guarded([this] {
    panelBlur->SetBlurPanel(true).SetDefault().SetDuration(0.1f);
    // As with the comment, a first name is entered without the coins being brought in.
    if (!DialogInputName::IsFirst()) panelStatus->ShowCoinGroup(0.2f);
  });
}

void SceneLobby::ShowStore() {
  // An empty answer means the products are not known yet, so each opening asks again until they
  // are. The store opens without waiting for the reply.
  if (QBP::GetProduct(kFirstProduct).empty()) QBP::QueryProduct();
  dialogStore->Show();
}

void SceneLobby::ShowStore(StoreCategory category) {
  ShowStore();
  // The focus is set on a store that has already been shown.
  dialogStore->SetFocus(category);
}

// Receives the outcome of every purchase that InitializePurchasing reports. A failure, an empty
// product ID or a product with no goods data ends here without a dialog.
void SceneLobby::ShowBuyGoodsResult(bool isSuccess, std::string productID) {
  if (!isSuccess || productID.empty()) return;
  if (const auto goods = Data_Goods::GetData(productID)) ShowGoodsInfo(goods);
}

// This overload and the next open the dialog before filling it, while the one for plain text fills
// it first.
void SceneLobby::ShowGoodsInfo(const Shared<Data_Goods>& goods) {
  dialogStatusInfo->ShowDialog();
  dialogStatusInfo->SetData(goods);
}

void SceneLobby::ShowGoodsInfo(RewardType type, int count) {
  dialogStatusInfo->ShowDialog();
  dialogStatusInfo->SetData(type, count);
}

// Resolves both text IDs and passes the strings to the overload below.
void SceneLobby::ShowStatusInfo(int titleID, int descID) {
  ShowStatusInfo(ModuleText::Get(titleID), ModuleText::Get(descID));
}

void SceneLobby::ShowStatusInfo(std::string title, std::string desc) {
  dialogStatusInfo->SetData(std::move(title), std::move(desc));
  dialogStatusInfo->ShowDialog();
}

void SceneLobby::ShowAdsDialog(AdsType type) {
  dialogAds->SetData(type);
  dialogAds->ShowDialog();
}

void SceneLobby::ShowUpgradeCoinBox() { dialogUpgradeCoinBox->ShowDialog(); }

// The callback and title are set anew at each opening, so nothing is left over from the previous
// caller. The profile uses this to refill itself after a change of name.
void SceneLobby::ShowInputName(Action<> callback, int titleID) {
  dialogInputName->SetData(std::move(callback), titleID);
  dialogInputName->ShowDialog();
}

void SceneLobby::ShowInputCoupon() { dialogInputCoupon->ShowDialog(); }

}  // namespace pomble
