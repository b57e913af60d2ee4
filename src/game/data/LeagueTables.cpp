/*
 * Looks up leagues, rival ghosts, PvP opponents, tiers and crowd gimmicks, and prepares the deck
 * of a rival. Rewards and searches are left to the shared rules, with the player's faith bonuses
 * passed in. `CreateGhostDeck` is the one that changes much game state: it stores the rival's
 * totems, points the Ghost deck at them and then fills its miracle slots.
 */
#include <utility>

#include "game/data/Data_Crowd.h"
#include "game/data/Data_Ghost.h"
#include "game/data/Data_GhostItem.h"
#include "game/data/Data_League.h"
#include "game/data/Data_PvPGhost.h"
#include "game/data/Data_PvPTier.h"
#include "game/data/Draw.h"
#include "game/data/Fronts.h"
#include "game/state/UserFaithData.h"
#include "game/state/UserMiracleDeckData.h"
#include "game/state/UserTotemData.h"
#include "game/state/UserTotemDeckData.h"
#include "model/rules/Formulas.h"
#include "model/rules/Lookups.h"

namespace pomble {

using fronts::As;
using fronts::tables;

namespace {

/// A PvP match leaves its opponent's totems in the Ghost deck, so a rival's deck puts its own slots back.
void PointGhostDeckAtGhostTotems() {
  const auto deck = UserTotemDeckData::GetData(DeckType::Ghost);
  // Writes only the IDs that belong to the slots; the totems behind them are stored separately by
  // `CreateGhostDeck`.
  for (int slot = 0; slot < UserTotemDeckData::kSlots; ++slot) deck->Set(slot, GhostTotemID(slot));
}

}  // namespace

Shared<Data_League> Data_League::GetData(int areaID, int grade) {
  return As<Data_League>(FindLeague(tables(), areaID, grade));
}

int Data_League::GetWinReward(float bonus) const { return WinFollowers(WinReward, UserFaithData::bonuses(), bonus); }

int Data_League::GetTierUpReward(float bonus) const {
  // Goes through the same formula as a win, with TierUpReward as the base amount.
  return WinFollowers(TierUpReward, UserFaithData::bonuses(), bonus);
}

void Data_Ghost::ReadCsv(std::string_view text) {
  TableFront::ReadCsv(text);
  PointGhostDeckAtGhostTotems();
}

Shared<Data_Ghost> Data_Ghost::GetDataLeague(int leagueID) {
  return As<Data_Ghost>(FindGhostOfLeague(tables(), leagueID));
}

void Data_Ghost::CreateGhostDeck(int ghostID) {
  const auto ghost = GetData(ghostID);
  // The totems are replaced under the IDs that the deck slots refer to, so the deck shows the new
  // rival without holding totems itself. `ghostID` must name an existing row.
  UserTotemData::SetDataOther(MakeGhostTotems(tables(), ghost->TotemDeckID));
  PointGhostDeckAtGhostTotems();

  const auto items = Data_GhostItem::GetData(ghost->ItemDeckID);
  const auto deck = UserMiracleDeckData::GetData(DeckType::Ghost);
  // Sets each slot, so no item of the previous rival remains.
  for (int slot = 0; slot < UserMiracleDeckData::kSlots; ++slot)
    deck->SetItemData(slot, items->GetItemID(slot), items->GetItemLevel(slot));
}

Shared<UserTotemData> Data_Ghost::CreateTotem(std::int64_t id, const Shared<Data_GhostTotem>& row) {
  return MakeShared<UserTotemData>(MakeGhostTotem(id, *row));
}

Shared<Data_PvPGhost> Data_PvPGhost::GetData(std::int64_t uid) {
  // The table's keys are int, but a uid has 64 bits. Cast without this check, 4294967301 would
  // typically wrap to 5 and find another opponent's row.
  return std::in_range<int>(uid) ? TableFront::GetData(static_cast<int>(uid)) : nullptr;
}

Shared<Data_PvPGhost> Data_PvPGhost::GetDataByTrophy(int trophy) {
  return As<Data_PvPGhost>(FindPvPGhostByTrophy(tables(), trophy));
}

Shared<Data_PvPTier> Data_PvPTier::GetData(int tierID) { return As<Data_PvPTier>(FindPvPTier(tables(), tierID)); }

Shared<Data_PvPTier> Data_PvPTier::GetDataByTrophy(int trophy) {
  return As<Data_PvPTier>(FindPvPTierByTrophy(tables(), trophy));
}

// Relies on the lowest tier being the first row, while `max` searches for the highest NeedTrophy.
Shared<Data_PvPTier> Data_PvPTier::min() { return As<Data_PvPTier>(table().first()); }

Shared<Data_PvPTier> Data_PvPTier::max() { return As<Data_PvPTier>(table().Highest(&PvPTierRow::NeedTrophy)); }

SharedList<Data_Crowd> Data_Crowd::GetAllGimmick(int leagueID) {
  return As<Data_Crowd>(table().Where([&](const CrowdRow& row) { return row.LeagueID == leagueID; }));
}

Shared<Data_Crowd> Data_Crowd::GetGimmick(int leagueID) {
  // CrowdProb is a weight within this league's rows, not a chance that stands alone.
  return DrawByWeight(GetAllGimmick(leagueID), &CrowdRow::CrowdProb);
}

int Data_Crowd::GetItemID() const {
  const int index = DrawByWeight(std::array{DropItemProb1, DropItemProb2, DropItemProb3, DropItemProb4, DropItemProb5});
  // The draw counts from 0 and `Choose` from 1: a draw of the third weight gives index 2, which is
  // passed as 3 and picks DropItemID3.
  return Choose(index + 1, {DropItemID1, DropItemID2, DropItemID3, DropItemID4, DropItemID5});
}

}  // namespace pomble
