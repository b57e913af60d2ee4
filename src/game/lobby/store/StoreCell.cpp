/*
 * Fills a store cell with one goods and turns taps on its button into purchases. ShowGoods has to
 * run first, because the price, the question and the purchase all read the goods that it keeps. A
 * tap plays the click sound and goes on to the subclass's OnClickPurchase, which can use
 * ConfirmPurchase to ask before OnPurchaseEvent is raised.
 */
#include "game/lobby/store/StoreCell.h"

#include "game/core/ResourceLobby.h"
#include "game/core/SoundManager.h"
#include "game/data/Data_Goods.h"
#include "game/lobby/store/TintButton.h"
#include "game/net/InAppManager.h"
#include "game/state/UserInfoData.h"
#include "game/ui/DialogCommon.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr int kTextConfirmTitle = 566;
constexpr int kTextConfirmPurchase = 567;
constexpr int kTextFree = 633;

}  // namespace

BuyType BuyTypeOf(const Data_Goods& goods) { return static_cast<BuyType>(goods.BuyType); }

void StoreCell::Bind(Binder& bind) {
  BIND(imgBtn, imgMain, goReward, goInfo, goPrice, txtTitle, txtPrice, txtPriceCash, txtInfo);
  bind.Click("imgBtn", Guarded([this] {
               SoundManager::instance()->PlaySFX(SFXType::UIBtn);
               OnClickPurchase();
             }));
}

void StoreCell::ShowGoods(Shared<Data_Goods> goods) {
  mGoodsData = std::move(goods);
  SetActive(true);
  imgMain->sprite = ResourceLobby::GetGoodsSprite(mGoodsData->AssetID);
  ModuleText::Set(txtTitle, mGoodsData->Name);
}

// Goods that are neither cash nor gem leave the price and the button as they were.
void StoreCell::ShowPrice() {
  if (BuyTypeOf(*mGoodsData) == BuyType::Cash) {
    const std::string price = InAppManager::GetLocalizedPrice(mGoodsData->ProductID);
    return ShowCaption(price.empty() ? "???" : price, !price.empty(), ButtonColor::Yellow);
  }
  if (BuyTypeOf(*mGoodsData) != BuyType::Gem) return;
  if (mGoodsData->Price <= 0) return ShowCaption(ModuleText::Get(kTextFree), true, ButtonColor::Gem);
  // The gem price and the caption take turns: one is shown and the other hidden, here and in
  // ShowCaption.
  goPrice->SetActive(true);
  txtPriceCash->SetActive(false);
  txtPrice->SetText(std::to_string(mGoodsData->Price));
  // With 50 gems, a price of 50 keeps the gem colour and 51 turns the button grey.
  TintButton(*imgBtn, *txtPrice, UserInfoData::me()->Gem >= mGoodsData->Price, ButtonColor::Gem);
}

void StoreCell::ShowCaption(std::string caption, bool isEnabled, ButtonColor color) {
  goPrice->SetActive(false);
  txtPriceCash->SetActive(true);
  txtPriceCash->SetText(std::move(caption));
  TintButton(*imgBtn, *txtPriceCash, isEnabled, color);
}

void StoreCell::ShowDescription(std::string text, float fontSize) {
  constexpr float kHanFontSize = 15;
  const Country country = ModuleText::country();
  const bool isHan = country == Country::JP || country == Country::CHS || country == Country::CHT;
  // The fixed size replaces the caller's, whatever that was.
  txtInfo->fontSize = isHan ? kHanFontSize : fontSize;
  txtInfo->SetText(std::move(text));
}

void StoreCell::ConfirmPurchase() {
  // The answer holds its own pointer to the goods, so it buys what was asked about even if the
  // cell shows something else by then.
  DialogCommon::instance()
      ->Title(ModuleText::Get(kTextConfirmTitle))
      .Yes("", Unowned([goods = mGoodsData] { OnPurchaseEvent(goods); }))
      .No()
      .Open(ModuleText::GetFormat(kTextConfirmPurchase, mGoodsData->Price, ModuleText::Get(mGoodsData->Name)));
}

}  // namespace pomble
