/*
 * Shows the player's wins, best PvP results, and most used miracles and tribe, with separate
 * favourites for PvP and for play as a whole or outside it as the records count them. The
 * favourites come from the record caches rather than from the arguments of SetData, so those
 * caches must be up to date as well. Whatever has no value yet reads as no record.
 */
#include "game/pvp/ItemRecord.h"

#include "game/core/ResourceCommon.h"
#include "game/data/Data_Item.h"
#include "game/data/Data_PvPTier.h"
#include "game/data/Data_Tribe.h"
#include "game/lobby/LobbyUnlocks.h"
#include "game/pvp/PvPTexts.h"
#include "game/state/UserFighterCollectionData.h"
#include "game/state/UserInfoData.h"
#include "game/state/UserPvPData.h"
#include "game/state/UserRecordData.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr int kTextTribeCount = 721;
constexpr int kTextMiracleCount = 723;
// The order decides which text gets which category: index 0 is Weapon, 1 Food and 2 Spell. Both
// lists of miracle texts need an entry for each.
constexpr std::array kCategories{ItemCategory::Weapon, ItemCategory::Food, ItemCategory::Spell};

std::string FavouriteMiracle(ItemCategory category, bool isPvP) {
  const auto record = UserRecordData::GetFrequentMiracle(category, isPvP);
  const int count = !record ? 0 : isPvP ? record->UseCountPvP : record->UseCount;
  // A missing record counts as 0, so the record is only read when it exists. A record with 0 uses
  // in the asked mode ends as no record too, even if the other mode has some.
  const auto item = count > 0 ? Data_Item::GetData(record->ItemID) : nullptr;
  if (!item) return ModuleText::Get(kTextNoRecord);
  return ModuleText::GetFormat(kTextMiracleCount, ModuleText::Get(item->name()), count);
}

std::string FavouriteTribe(bool isPvP) {
  const auto totals = UserFighterCollectionData::GetFrequentTribe(isPvP, true);
  // The flag picks the counter as well as the tribe: with 8 plays and 3 in PvP, the PvP text says
  // 3.
  const int count = !totals ? 0 : isPvP ? totals->PlayCountPvP : totals->PlayCount;
  const auto tribe = count > 0 ? Data_Tribe::GetData(totals->TribeID) : nullptr;
  if (!tribe) return ModuleText::Get(kTextNoRecord);
  return ModuleText::GetFormat(kTextTribeCount, ModuleText::Get(tribe->Name), count);
}

}  // namespace

POMBLE_COMPONENT(ItemRecord);

void ItemRecord::Bind(Binder& bind) {
  BIND(txtWins, txtPvPWins, txtAttackWins, txtDefenceWins, txtTopRank, txtTopTrophy, txtTopTier);
  BIND(txtTribe, txtPvPTribe, txtMiracles, txtPvPMiracles, imgTopTrophy, imgTopTier);
}

void ItemRecord::SetData(const UserInfoData& userInfo, const UserPvPData& pvp) {
  txtWins->SetText(std::to_string(userInfo.WinCount));
  txtPvPWins->SetText(std::to_string(pvp.TotalWin()));
  txtAttackWins->SetText(std::to_string(pvp.WinCountAttack));
  txtDefenceWins->SetText(std::to_string(pvp.WinCountDefence));
  ShowBests(pvp);
  for (size_t i = 0; i < kCategories.size(); ++i) {
    txtMiracles.at(i)->SetText(FavouriteMiracle(kCategories[i], false));
    txtPvPMiracles.at(i)->SetText(FavouriteMiracle(kCategories[i], true));
  }
  txtTribe->SetText(FavouriteTribe(false));
  txtPvPTribe->SetText(FavouriteTribe(true));
}

void ItemRecord::ShowBests(const UserPvPData& pvp) {
  const bool hasPvP = FirstAreaGrade() >= kPvPGrade;
  imgTopTrophy->SetActive(hasPvP);
  imgTopTier->SetActive(hasPvP);
  // Writes the placeholder everywhere first, so that each early return below leaves a readable
  // text instead of the previous one.
  for (const auto& value : {txtTopRank, txtTopTrophy, txtTopTier}) ModuleText::Set(value, kTextNoRecord);
  if (!hasPvP) return;
  txtTopRank->SetText(RankText(pvp.TopRank));
  txtTopTrophy->SetText(std::to_string(pvp.TopTrophy));
  // Without a best tier there is no row to look up; rank and trophies are already filled in, and
  // the tier text keeps its placeholder.
  if (pvp.TopTier <= 0) return;
  txtTopTier->SetText(Data_PvPTier::GetData(pvp.TopTier)->TierName());
  imgTopTier->sprite = ResourceCommon::GetPvPTierIconImage(pvp.TopTier);
}

}  // namespace pomble
