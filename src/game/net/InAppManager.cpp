#include "game/net/InAppManager.h"

#include "game/net/APIConnecter.h"
#include "game/net/QBP.h"
#include "game/ui/ModuleLoading.h"
#include "model/Json.h"

namespace pomble {

POMBLE_COMPONENT(InAppManager);

void InAppManager::InitializePurchasing(Action<bool, std::string> callback) {
  mBuyCallback = std::move(callback);
  TakePurchaseEvents();
}

void InAppManager::BuyProduct(const std::string& productID) {
  TakePurchaseEvents();
  QBP::BuyProduct(productID);
}

std::string InAppManager::GetLocalizedPrice(const std::string& productID) {
  const std::string details = QBP::GetProduct(productID);
  return details.empty() ? "" : ParseJson<SdkProduct>(details).price;
}

void InAppManager::TakePurchaseEvents() {
  if (!QBP::Instance) return;
  QBP::Instance->BuyProductSuccess = {this, &InAppManager::BuyProductSuccess};
  QBP::Instance->BuyProductFailed = {this, &InAppManager::BuyProductFailed};
  QBP::Instance->BuyProductCancel = [] { ModuleLoading::Hide(); };
}

void InAppManager::BuyProductSuccess(std::string receipt) {
  if (receipt.empty()) return BuyProductFailed("no receipt");
  const std::string productID = ParseJson<SdkReceipt>(receipt).product_id;
  APIConnecter::Invoice(receipt, WhileBusy(Guarded([this, productID] { mBuyCallback(true, productID); }),
                                           Guarded([this] { mBuyCallback(false, ""); })));
}

void InAppManager::BuyProductFailed(std::string error) {
  Log::Warn("Fail : {}", error);
  ModuleLoading::Hide();
  mBuyCallback(false, "");
}

}  // namespace pomble
