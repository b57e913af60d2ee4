/*
 * Draws one stall of the store and handles a click on it. DisplayItem is the entry: it stops any
 * countdown, resets what the last goods left behind, fills the contents and then shows either a
 * price or an ad offer. An ad offer still cooling down starts a routine that ends by calling
 * DisplayItem again. The goods kept in mGoodsData decide how a click pays: with cash, with gems or
 * by an ad.
 */
#include "game/lobby/store/CellGoods.h"

#include "game/core/ResourceCommon.h"
#include "game/core/ResourceLobby.h"
#include "game/data/Data_Goods.h"
#include "game/data/Data_GoodsReward.h"
#include "game/lobby/LobbyUnlocks.h"
#include "game/net/AdsManager.h"
#include "game/state/ServerClock.h"
#include "game/state/UserInfoData.h"
#include "game/ui/Countdown.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

/// During the tutorial a free ticket stands in for the plain one.
constexpr int kTicketGoodsID = 2;
constexpr int kTutorialTicketGoodsID = 4;

constexpr float kPictureYWithDescription = -23;
constexpr float kPictureYWithBonus = -15;

// Above zero while the free goods are still cooling down.
int SecondsToFreeGoods() { return WholeSecondsBetween(ServerClock::Now(), UserInfoData::me()->DailyTicketDate); }

}  // namespace

POMBLE_COMPONENT(CellGoods);

void CellGoods::Bind(Binder& bind) {
  StoreCell::Bind(bind);
  BIND(goCount, goBtnInfo, goBonus, goZoom, goAds, txtCount, txtBonus, imgRewardIcon, imgAwning);
  BIND_ATTRS(mAwnings);
  bind.Click("goBtnInfo", Guarded([this] { ShowInfoPage(!goInfo->activeSelf()); }));
}

void CellGoods::DisplayItem(Shared<Data_Goods> goods) {
  // Cells are reused, and a countdown left running would write over the new goods' price.
  mCooltimeProcess.Stop();
  if (goods == Data_Goods::empty()) return SetActive(false);
  // The exchange comes before ShowGoods, so the price and the purchase follow the tutorial's
  // ticket too.
  if (goods->GoodsID == kTicketGoodsID && !IsPastTutorial()) goods = Data_Goods::GetData(kTutorialTicketGoodsID);
  ShowGoods(std::move(goods));
  // Categories count from 1: category 1 takes the first colour. One without a colour makes at()
  // throw.
  imgAwning->color = mAwnings.at(mGoodsData->Category - 1);
  // The countdown or the ad offer may have switched these on; ShowAdOffer does so again if needed.
  goZoom->SetActive(false);
  goAds->SetActive(false);
  ShowInfoPage(false);
  ShowContents();
  BuyTypeOf(*mGoodsData) == BuyType::Ad ? ShowAdOffer() : ShowPrice();
}

void CellGoods::ShowInfoPage(bool isShow) {
  goInfo->SetActive(isShow);
  goReward->SetActive(!isShow);
}

void CellGoods::ShowContents() {
  const Data_Goods& goods = *mGoodsData;
  const bool isDaily = goods.GoodsID == kDailyGoodsID;
  const bool hasDescription = goods.Desc != 0;
  const bool hasBonus = goods.BonusCount > 0;

  goBonus->SetActive(hasBonus);
  txtBonus->SetText(Format("BONUS +{0:D}", goods.BonusCount));
  goBtnInfo->SetActive(hasDescription);
  ShowDescription(ModuleText::Get(goods.Desc), 17);
  // A description outranks a bonus: goods with both sit at -23, with a bonus alone at -15, with
  // neither at 0.
  imgMain->node().SetAnchoredY(hasDescription ? kPictureYWithDescription : hasBonus ? kPictureYWithBonus : 0);

  goCount->SetActive(isDaily || !hasDescription);
  // The daily goods give an amount that depends on the player's level. For others the bonus is
  // shown apart: a total of 120 with a bonus of 20 reads 100 and "BONUS +20".
  const int count = isDaily ? UserInfoData::me()->levelData()->FreeMat : goods.TotalCount - goods.BonusCount;
  txtCount->SetText(std::to_string(count));
  // The icon is that of the first reward, so goods must have at least one.
  imgRewardIcon->sprite = ResourceCommon::GetRewardImage(Data_GoodsReward::GetData(goods.GoodsID).at(0)->RewardType);
}

void CellGoods::ShowAdOffer() {
  ShowCaption("", true, ButtonColor::Gem);
  if (SecondsToFreeGoods() > 0) {
    mCooltimeProcess = StartRoutine(CoCooltimeProcess());
  } else {
    goAds->SetActive(true);
    txtPriceCash->SetActive(false);
  }
}

Routine CellGoods::CoCooltimeProcess() {
  // ShowContents may have just switched the count on, so this has to come after it.
  goCount->SetActive(false);
  goZoom->SetActive(true);
  imgMain->sprite = ResourceLobby::GetUISprite(0);
  // The time left is read from the clock on each pass and not counted down, so late wake-ups do
  // not add up.
  for (int left = SecondsToFreeGoods(); left > 0; left = SecondsToFreeGoods()) {
    txtPriceCash->SetText(FormatClock(left));
    co_await Seconds(1);
  }
  // With the wait over, the redraw takes the other branch of ShowAdOffer and offers the ad.
  DisplayItem(mGoodsData);
}

void CellGoods::OnClickPurchase() {
  // A running countdown means the free goods are not ready, so the click is ignored.
  if (mCooltimeProcess.isRunning()) return;
  switch (BuyTypeOf(*mGoodsData)) {
    case BuyType::Cash:
      return Purchase();
    case BuyType::Gem:
      // Tutorial players buy without being asked to confirm.
      return IsPastTutorial() ? ConfirmPurchase() : Purchase();
    default:
      // The ad takes a while, and the cell may have been given other goods by its end.
      return AdsManager::instance->EarnReward(Unowned([goods = mGoodsData] { OnPurchaseEvent(goods); }));
  }
}

}  // namespace pomble
