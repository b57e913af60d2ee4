/*
 * Draws one limited store offer in one of three layouts and decides whether it may still be
 * bought. DisplayItem passes the goods to ShowGoods, arranges the cell by panel type, fills in the
 * rewards and ends with the price and the limit. The helpers that read mGoodsData depend on that
 * first step. The number of purchases is not kept here: it is read from UserGoodsData each time,
 * both for drawing and for a tap.
 */
#include "game/lobby/store/CellPackage.h"

#include "game/core/ResourceCommon.h"
#include "game/core/ResourceLobby.h"
#include "game/data/Data_Goods.h"
#include "game/data/Data_GoodsReward.h"
#include "game/data/Data_Totem.h"
#include "game/data/Data_TotemSet.h"
#include "game/state/UserGoodsData.h"
#include "game/totem/smith/SmithJob.h"
#include "game/ui/DialogCommon.h"
#include "game/ui/ModuleText.h"
#include "game/ui/UIFlowText.h"

namespace pomble {
namespace {

constexpr int kTextLimitReached = 182;
constexpr int kTextSetEffect = 531;
constexpr int kTextPurchases = 7517;

constexpr float kSingleWidth = 330;
constexpr float kMultiWidth = 430;
constexpr int kTotemParts = 3;

/// A totem without a set, or that the table does not know, has no effect to tell of.
std::string SetEffectText(int totemID) {
  const auto totem = Data_Totem::GetData(totemID);
  const auto set = totem ? Data_TotemSet::GetData(totem->Category, totem->Grade) : nullptr;
  return Format("<{0}>\n{1}", ModuleText::Get(kTextSetEffect), set ? ModuleText::Get(set->Desc) : "");
}

}  // namespace

POMBLE_COMPONENT(CellPackage);

void CellPackage::Bind(Binder& bind) {
  StoreCell::Bind(bind);
  BIND(goTwinkle, rtRewardGroup, goSingleReward, goLimit, txtLimitCount, txtSoldOut, txtCooltime, txtSingleReward);
  BIND(imgSingleRewardIcon, flowText, goRewardList, imgRewardList, txtRewardList);
}

void CellPackage::DisplayItem(Shared<Data_Goods> goods) {
  ShowGoods(std::move(goods));
  // The parameter has been moved from by now, so everything below reads mGoodsData.
  const auto type = static_cast<StorePanelType>(mGoodsData->PanelType);
  const bool isSingle = type == StorePanelType::PackageSingle;
  node().SetWidth(isSingle ? kSingleWidth : kMultiWidth);
  rtRewardGroup->SetAnchoredX(isSingle ? 0 : -80);
  rtRewardGroup->SetScale(isSingle ? 1 : 0.9f);
  goSingleReward->SetActive(isSingle);
  goReward->SetActive(type == StorePanelType::PackageMulti);
  goInfo->SetActive(type == StorePanelType::PackageTotemSet);
  flowText->SetActive(!isSingle);

  // Both the single layout and the totem set layout take their content from the first reward row,
  // so the goods need at least one.
  const auto first = Data_GoodsReward::GetData(mGoodsData->GoodsID).at(0);
  if (isSingle) {
    imgSingleRewardIcon->sprite = ResourceCommon::GetRewardImage(first->RewardType);
    txtSingleReward->SetText(std::to_string(first->MaxCount));
  } else {
    flowText->SetText(ModuleText::Get(mGoodsData->Desc));
    type == StorePanelType::PackageTotemSet ? ShowDescription(SetEffectText(first->RewardID), 16) : ShowRewards();
  }
  ShowPrice();
  ShowLimit();
}

void CellPackage::ShowRewards() {
  for (const auto& row : goRewardList) row->SetActive(false);
  const auto rewards = Data_GoodsReward::GetData(mGoodsData->GoodsID);
  // A totem set is one reward row but is drawn as three: parts 0 to 2 take the type sprites 1 to
  // 3, each with the total count of the goods.
  if (rewards.front()->rewardType() == RewardType::GradeTotemSet) {
    const Color legend = ConfigData::GetTotemGradeColor(static_cast<int>(TotemGrade::Legend));
    for (int part = 0; part < kTotemParts; ++part) {
      ShowRewardRow(part, ResourceLobby::GetTotemTypeSprite(part + 1), mGoodsData->TotalCount, legend);
    }
    return;
  }
  // Stops at the shorter of the two lists, so rewards beyond the last row of the cell are not
  // drawn.
  for (int i = 0; i < std::min(std::ssize(rewards), std::ssize(goRewardList)); ++i) {
    ShowRewardRow(i, ResourceCommon::GetRewardImage(rewards[i]->RewardType), rewards[i]->MaxCount, kWhite);
  }
}

void CellPackage::ShowRewardRow(int index, Sprite icon, int count, Color tint) {
  goRewardList[index]->SetActive(true);
  imgRewardList[index]->sprite = icon;
  imgRewardList[index]->color = tint;
  txtRewardList[index]->SetText(std::to_string(count));
}

void CellPackage::ShowLimit() {
  const int bought = UserGoodsData::GetBuyCount(mGoodsData->GoodsID);
  goLimit->SetActive(mGoodsData->BuyLimit > 0);
  txtLimitCount->SetText(ModuleText::GetFormat(kTextPurchases, Format("{0:D}/{1:D}", bought, mGoodsData->BuyLimit)));
  imgBtn->SetActive(!IsSoldOut());
  txtSoldOut->SetActive(IsSoldOut());
}

bool CellPackage::IsSoldOut() const {
  // A limit of 0 means unlimited. With a limit of 3, two purchases leave the offer open and the
  // third closes it.
  return mGoodsData->BuyLimit > 0 && UserGoodsData::GetBuyCount(mGoodsData->GoodsID) >= mGoodsData->BuyLimit;
}

void CellPackage::UpdateCooltime(int seconds) { txtCooltime->SetText(SmithJob::TimeLeftText(seconds)); }

void CellPackage::OnClickPurchase() {
  // The count is checked again at the tap, whatever the cell showed when it was last drawn. Only a
  // gem price goes through the confirmation step.
  if (IsSoldOut()) return DialogCommon::instance()->Open(ModuleText::Get(kTextLimitReached));
  BuyTypeOf(*mGoodsData) == BuyType::Gem ? ConfirmPurchase() : Purchase();
}

}  // namespace pomble
