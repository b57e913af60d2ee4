/*
 * Shows one miracle with its price and button, and asks the server for the next level on a click.
 * SetData and OnClickUpgrade each build a new Offer, so a click is judged by the state of that
 * moment and not by what was drawn. The page does not redraw itself after a grant: whoever listens
 * to onUpgraded has to call SetData again.
 */
#include "game/totem/shaman/ItemShopDetail.h"

#include "game/core/ResourceCommon.h"
#include "game/data/ConfigData.h"
#include "game/data/Data_Item.h"
#include "game/data/Data_ItemLevel.h"
#include "game/net/APIConnecter.h"
#include "game/state/UserInfoData.h"
#include "game/state/UserItemData.h"
#include "game/totem/Feedback.h"
#include "game/totem/shaman/MiracleText.h"
#include "game/ui/ModuleLoading.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr int kTextCooltime = 123;
constexpr int kTextMax = 183;
constexpr int kTextUpgrade = 198;
constexpr int kTextBuy = 199;
constexpr int kTextLevelTooLow = 200;
constexpr int kTextAtMaxLevel = 551;

constexpr float kSmallestFont = 15;

}  // namespace

/// A miracle's next step. For one that the player does not own, that is level 1, which is also the level shown.
struct ItemShopDetail::Offer {
  // Members are initialised in the order of their declaration, so next must stay last, as it reads
  // the other three. Owned at level 3 of 5, shown is 3 and next is 4; at level 5 next is shown
  // again, so no row for level 6 is looked up.
  explicit Offer(int itemID)
      : owned(UserItemData::GetData(itemID)),
        shown(Data_ItemLevel::GetData(itemID, owned ? owned->Level : 1)),
        isMax(shown->Level >= Data_ItemLevel::GetMaxLevel(itemID)),
        next(owned && !isMax ? Data_ItemLevel::GetData(itemID, owned->Level + 1) : shown) {}

  // It is the player's level that counts here, not the miracle's.
  bool isLocked() const { return !isMax && UserInfoData::me()->Level < next->OpenLevel; }
  bool isAffordable() const { return !isMax && !isLocked() && UserInfoData::me()->Coin >= next->Price; }

  // Null while the player does not own the miracle.
  Shared<UserItemData> owned;
  Shared<Data_ItemLevel> shown;
  bool isMax;
  Shared<Data_ItemLevel> next;
};

POMBLE_COMPONENT(ItemShopDetail);

void ItemShopDetail::Bind(Binder& bind) {
  BIND(imgItem, btnUpgrade, imgPriceIcon, goLock);
  BIND(txtName, txtType, txtLevel, txtDesc, txtCooltimeTitle, txtLockLevel, txtBtn, txtPrice);
  bind.Click("btnUpgrade", {this, &ItemShopDetail::OnClickUpgrade});
  // The lock appears when the button is hidden and shares its handler, so a tap on it still
  // explains the refusal.
  bind.Click("goLock", {this, &ItemShopDetail::OnClickUpgrade});
}

void ItemShopDetail::SetData(const Shared<Data_Item>& item) {
  mItem = item;
  SetActive(static_cast<bool>(item));
  if (!item) return;

  const Offer offer(item->ItemID);
  imgItem->sprite = ResourceCommon::GetItemIconImage(item->IconIndex);
  ModuleText::Set(txtName, item->name());
  txtType->SetText(ModuleText::GetItemType(item->itemType()));
  txtLevel->SetText(Format("LV.{0:D}", offer.shown->Level));
  ShowButton(offer);

  // The text gets a different second level only if the player can obtain it now; otherwise it gets
  // the shown level twice.
  const MiracleText text(*offer.shown, offer.isAffordable() ? *offer.next : *offer.shown);
  // This relies on the order of the enum: a country placed before US also gets kSmallestFont.
  txtDesc->minFontSize = ModuleText::country() <= Country::US ? kSmallestFont : 0;
  txtDesc->SetText(text.Describe(item->Desc));
  txtCooltimeTitle->SetText(Format("{0} {1}", ModuleText::Get(kTextCooltime), text.cooltime));
}

void ItemShopDetail::ShowButton(const Offer& offer) {
  goLock->SetActive(offer.isLocked());
  txtLockLevel->SetText(Format("{0:D}", offer.next->OpenLevel));
  btnUpgrade->SetActive(!offer.isLocked());
  const int action = offer.owned ? kTextUpgrade : kTextBuy;
  ModuleText::Set(txtBtn, offer.isMax ? kTextMax : action);
  txtPrice->SetText(offer.isMax ? "-" : Format("{0}", offer.next->Price));
  imgPriceIcon->sprite = ResourceCommon::GetRewardImage(offer.next->PriceType);
  Feedback::SetUsable(btnUpgrade, ConfigData::GetButtonColor(offer.owned ? ButtonColor::Green : ButtonColor::Blue),
                      offer.isAffordable());
}

void ItemShopDetail::OnClickUpgrade() {
  // Kept by value for the reply, because the page may show another miracle by then.
  const int itemID = mItem->ItemID;
  const Offer offer(itemID);
  if (offer.isMax) return Feedback::Refuse(kTextAtMaxLevel, SFXType::UIBtnDisable2);
  if (offer.isLocked()) return Feedback::Refuse(kTextLevelTooLow, SFXType::UIBtnDisable2);
  // A short purse is the server's to refuse.
  APIConnecter::UpgradeItem(itemID, WhileBusy(Guarded([this, itemID] { onUpgraded(itemID); })));
}

}  // namespace pomble
