/*
 * Shows a purchase confirmation and a timed card, both of which end in an SdkOutcome. Present
 * creates a fresh instance and opens it with a finish callback, and OnClosed later reports the
 * outcome and destroys the node. The outcome starts as Cancel, so only the buy button or a card
 * played to its end makes it Success.
 */
#include "game/net/LocalSheets.h"

#include "game/core/GameManager.h"
#include "game/core/ResourceLobby.h"
#include "game/data/Data_Goods.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr float kAdSeconds = 5;
constexpr int kTextRewardIn = 20807;

}  // namespace

POMBLE_COMPONENT(LocalPurchaseSheet);
POMBLE_COMPONENT(LocalAdCard);

void LocalSheet::Open(SdkScreens::Finish finish) {
  mFinish = std::move(finish);
  ShowDialog();
}

void LocalSheet::OnClosed() {
  // Runs before the node is destroyed, because the callback and the outcome live in this
  // component.
  mFinish(mOutcome);
  node().Destroy();
}

void LocalPurchaseSheet::Bind(Binder& bind) {
  BIND(imgGoods, txtName, txtPrice);
  bind.Click("btnCancel", Guarded([this] { Close(); }));
  bind.Click("btnBuy", Guarded([this] {
               // Set before Close, since OnClosed reads it.
               mOutcome = SdkOutcome::Success;
               Close();
             }));
}

void LocalPurchaseSheet::Present(const std::string& productId, const SdkProduct& product, SdkScreens::Finish finish) {
  const auto sheet = Instantiate<LocalPurchaseSheet>("Store/LocalPurchaseSheet", GameManager::instance->rectCanvas);
  // A product missing from the goods table is still shown, under its id and with the sprite of
  // asset 0.
  const auto goods = Data_Goods::GetData(productId);
  sheet->imgGoods->sprite = ResourceLobby::GetGoodsSprite(goods ? goods->AssetID : 0);
  sheet->txtName->SetText(goods ? ModuleText::Get(goods->Name) : productId);
  sheet->txtPrice->SetText(product.price);
  sheet->Open(std::move(finish));
}

void LocalAdCard::Bind(Binder& bind) {
  BIND(imgFill, txtSeconds, goPlaying, btnClaim);
  bind.Click("btnClaim", Guarded([this] { Close(); }));
}

void LocalAdCard::Present(SdkScreens::Finish finish) {
  const auto card = Instantiate<LocalAdCard>("Store/LocalAdCard", GameManager::instance->rectCanvas);
  card->Open(std::move(finish));
  card->StartRoutine(card->CoPlay());
}

Routine LocalAdCard::CoPlay() {
  // Unscaled time keeps the countdown at real speed whatever the game's time scale is.
  for (float played = 0; played < kAdSeconds; played += Time::unscaledDelta()) {
    imgFill->fillAmount = played / kAdSeconds;
    // Rounding up keeps 0 from showing: with 4.2 seconds played, the remaining 0.8 reads as 1.
    txtSeconds->SetText(ModuleText::GetFormat(kTextRewardIn, static_cast<int>(std::ceil(kAdSeconds - played))));
    co_await NextFrame();
    // The last moments do not count once the player has closed the card.
    if (effect().isClosing()) co_return;
  }
  // From here on closing the card earns the reward, so the claim button only has to close it.
  mOutcome = SdkOutcome::Success;
  goPlaying->SetActive(false);
  btnClaim->SetActive(true);
}

}  // namespace pomble
