#pragma once

#include <string>

#include "game/ui/PopupDialog.h"
#include "platform/LocalSdk.h"

namespace pomble {

/// A screen of the SDK's stand-in that ends in a decision. It lies over the busy cover, and is gone once it has closed.
class LocalSheet : public PopupDialog {
 protected:
  void Open(SdkScreens::Finish finish);

  SdkOutcome mOutcome = SdkOutcome::Cancel;

 private:
  void OnClosed() override;

  SdkScreens::Finish mFinish;
};

/// Asks the player to confirm a purchase, and says that no money moves.
class LocalPurchaseSheet : public LocalSheet {
 public:
  static void Present(const std::string& productId, const SdkProduct& product, SdkScreens::Finish finish);

 private:
  void Bind(Binder& bind) override;

  Ref<Image> imgGoods;
  Ref<Text> txtName, txtPrice;
};

/// Plays in place of an ad. Closing it before the end forfeits the reward.
class LocalAdCard : public LocalSheet {
 public:
  static void Present(SdkScreens::Finish finish);

 private:
  void Bind(Binder& bind) override;
  Routine CoPlay();

  Ref<Image> imgFill;
  Ref<Text> txtSeconds;
  Ref<Node> goPlaying, btnClaim;
};

}  // namespace pomble
