/*
 * Fills one row of the tier ladder from its table entry, then tones it by the player's own PvP
 * record. Two separate values drive the toning: RewardProgress decides the tier-up half, and the
 * current Tier decides the season half in ShowSeasonBox. Both outcomes are written at each fill,
 * so nothing lingers from a tier the cell showed before.
 */
#include "game/pvp/CellTierInfo.h"

#include "game/core/ResourceCommon.h"
#include "game/core/ResourcePvP.h"
#include "game/data/Data_PvPTier.h"
#include "game/state/UserPvPData.h"

namespace pomble {
namespace {

constexpr float kPassedAlpha = 0.4f;
constexpr Color kPassedBox = Color::Rgb(0xadad96);
constexpr Color kComingBox = Color::Rgb(0x9a9982);
constexpr Color kOwnTail = Color::Rgb(0x82a6dc);

}  // namespace

POMBLE_COMPONENT(CellTierInfo);

void CellTierInfo::Bind(Binder& bind) {
  BIND(imgIcon, imgTitleFrame, imgSeasonBox, imgSeasonTail, txtName, txtTrophy, txtTierUpReward, txtSeasonReward);
  BIND(tierUpGroup, seasonGroup, goCheck, goSeasonShadow);
}

void CellTierInfo::DisplayItem(const Shared<Data_PvPTier>& data) {
  imgIcon->sprite = ResourceCommon::GetPvPTierIconImageByID(data->IconID);
  imgTitleFrame->sprite = ResourcePvP::GetTierFrameSprite(data->Grade);
  txtName->SetText(data->TierName());
  txtName->color = ResourcePvP::GetTierTextColor(data->Grade);
  txtTrophy->SetText(std::to_string(data->NeedTrophy));
  txtTierUpReward->SetText(std::to_string(data->TierUpRewardValue));
  txtSeasonReward->SetText(std::to_string(data->SeasonRewardValue));

  const auto pvp = UserPvPData::me();
  // Progress is compared inclusively: at a RewardProgress of 5, tiers 1 to 5 are ticked and faded,
  // and tier 6 is not.
  const bool isPaid = pvp->RewardProgress >= data->TierID;
  tierUpGroup->alpha = isPaid ? kPassedAlpha : 1;
  goCheck->SetActive(isPaid);
  ShowSeasonBox(data->TierID, pvp->Tier);
}

// With an own tier of 5, tier 4 fades to 0.4 and loses its shadow, tier 5 gets the active sprite
// untinted, and tier 6 stays opaque in the coming tint.
void CellTierInfo::ShowSeasonBox(int tier, int ownTier) {
  const bool isOwn = tier == ownTier;
  const bool isPassed = tier < ownTier;
  seasonGroup->alpha = isPassed ? kPassedAlpha : 1;
  goSeasonShadow->SetActive(!isPassed);
  imgSeasonBox->sprite =
      isOwn ? ResourcePvP::tierInfoSeasonRewardActiveSprite() : ResourcePvP::tierInfoSeasonRewardDefaultSprite();
  imgSeasonBox->color = isOwn ? kWhite : isPassed ? kPassedBox : kComingBox;
  // Outside the own tier the tail copies the box, so the box colour has to be set first.
  imgSeasonTail->color = isOwn ? kOwnTail : imgSeasonBox->color;
}

}  // namespace pomble
