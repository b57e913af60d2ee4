/*
 * Carries a purchase from the SDK's answer to the server's: a readable receipt goes to the server,
 * and only its acceptance reports true to the stored callback. InitializePurchasing has to come
 * before a purchase, since both outcomes call that callback without checking it.
 */
#include "game/net/InAppManager.h"

#include "game/net/APIConnecter.h"
#include "game/net/QBP.h"
#include "game/net/SdkRecord.h"
#include "game/ui/ModuleLoading.h"

namespace pomble {

POMBLE_COMPONENT(InAppManager);

void InAppManager::InitializePurchasing(Action<bool, std::string> callback) {
  mBuyCallback = std::move(callback);
  TakePurchaseEvents();
}

void InAppManager::BuyProduct(const std::string& productID) {
  // The events are taken again before each purchase, which also covers a bridge that did not exist
  // yet at InitializePurchasing.
  TakePurchaseEvents();
  QBP::BuyProduct(productID);
}

std::string InAppManager::GetLocalizedPrice(const std::string& productID) {
  const auto details = ReadSdkRecord<SdkProduct>(QBP::GetProduct(productID));
  return details ? details->price : "";
}

void InAppManager::TakePurchaseEvents() {
  if (!QBP::Instance) return;
  QBP::Instance->BuyProductSuccess = {this, &InAppManager::BuyProductSuccess};
  QBP::Instance->BuyProductFailed = {this, &InAppManager::BuyProductFailed};
  QBP::Instance->BuyProductCancel = [] { ModuleLoading::Hide(); };
}

void InAppManager::BuyProductSuccess(std::string receipt) {
  // A receipt that cannot be read proves nothing, and the server would refuse it.
  const auto purchase = ReadSdkRecord<SdkReceipt>(receipt);
  if (!purchase) return BuyProductFailed(receipt.empty() ? "no receipt" : "unreadable receipt");
  // Copied into the callback below, which may run after `purchase` has gone out of scope.
  const std::string productID = purchase->product_id;
  APIConnecter::Invoice(receipt, WhileBusy(Guarded([this, productID] { mBuyCallback(true, productID); }),
                                           Guarded([this] { mBuyCallback(false, ""); })));
}

void InAppManager::BuyProductFailed(std::string error) {
  Log::Warn("Fail : {}", error);
  ModuleLoading::Hide();
  mBuyCallback(false, "");
}

}  // namespace pomble
