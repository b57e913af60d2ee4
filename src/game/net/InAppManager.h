#pragma once

#include <string>

#include "engine/Prelude.h"

namespace pomble {

/// Buys a product through the SDK, and has the server turn the receipt into goods. It lives in the lobby.
class InAppManager : public Component {
 public:
  static inline Ref<InAppManager> instance;

  /// `callback` learns whether a purchase went through, and of which product. It does not hear of a cancelled one.
  void InitializePurchasing(Action<bool, std::string> callback);
  /// The caller has put up the busy cover, which the answer lifts.
  void BuyProduct(const std::string& productID);
  /// As the platform writes it; empty until the platform has told.
  static std::string GetLocalizedPrice(const std::string& productID);

 private:
  void OnCreate() override { instance = this; }
  void TakePurchaseEvents();
  void BuyProductSuccess(std::string receipt);
  void BuyProductFailed(std::string error);

  Action<bool, std::string> mBuyCallback;
};

}  // namespace pomble
