/*
 * Turns either a server reply or a bot's data row into the same description of another player, so
 * that readers needn't know which it was. Both ways write into the two deck objects that the set
 * keeps for life, so whoever holds a deck sees it change with the next fill. A bot's totems are
 * also registered with UserTotemData, because its deck refers to them by id.
 */
#include "game/pvp/InDataUserInfoSet.h"

#include "game/data/Data_Ghost.h"
#include "game/data/Data_GhostItem.h"
#include "game/data/Data_GhostTotem.h"
#include "game/data/Data_PvPGhost.h"
#include "game/data/Data_UserLevel.h"
#include "game/state/UserItemData.h"
#include "game/state/UserTotemData.h"
#include "game/ui/ModuleText.h"
#include "model/protocol/Responses.h"
#include "model/rules/Prices.h"

namespace pomble {
namespace {

constexpr int kUnranked = 99999;
constexpr int kMiracleSlots = UserMiracleDeckData::kSlots;

void FillBotTotems(UserTotemDeckData& deck, int totemDeckID) {
  UserTotemData::ResetOtherTotem();
  deck = {};
  const auto rows = Data_GhostTotem::GetData(totemDeckID);
  // Missing rows leave their slots as the reset above made them. The ids don't clash within a
  // deck: if kParts were 3, floor 1 would give -1, -2 and -3, and floor 2 would give -4, -5 and
  // -6.
  for (int slot = 0; slot < std::min<int>(UserTotemDeckData::kSlots, rows.size()); ++slot) {
    // Negative, so that it is never the id of a player's totem.
    const std::int64_t id = 2 - UserTotemDeckData::kParts * rows[slot]->Floor - slot % UserTotemDeckData::kParts;
    UserTotemData::AddOtherTotem(Data_Ghost::CreateTotem(id, rows[slot]));
    deck.Set(slot, id);
  }
}

void FillBotMiracles(UserMiracleDeckData& deck, int itemDeckID) {
  const auto found = Data_GhostItem::GetData(itemDeckID);
  // An unknown deck id falls back to a default row, so each slot is still overwritten and nothing
  // of the previous player remains.
  const GhostItemRow row = found ? GhostItemRow(*found) : GhostItemRow{};
  for (int slot = 0; slot < kMiracleSlots; ++slot) deck.SetItemData(slot, row.GetItemID(slot), row.GetItemLevel(slot));
}

}  // namespace

InDataUserInfoSet& InDataUserInfoSet::Cache() {
  static InDataUserInfoSet cache;
  return cache;
}

void InDataUserInfoSet::SetData(const ResUserInfoSetData& data) {
  if (data.totemdeck) *totemDeckData = *data.totemdeck;
  if (data.miracledeck) {
    // The deck part carries only item ids. The levels are 0 until the user info below sets them,
    // and stay 0 if the reply lacks it.
    for (int slot = 0; slot < kMiracleSlots; ++slot) miracleDeckData->SetItemData(slot, (*data.miracledeck)[slot], 0);
  }
  if (!data.userinfoset) return;
  const UserInfoSetData& set = *data.userinfoset;
  uid = set.uid;
  name = set.name;
  comment = set.comment;
  follower = set.follower;
  level = set.level;
  rank = set.rank;
  tier = set.tier;
  trophy = set.trophy;
  selectTribeID = set.selectTribeID;
  selectTribeGrade = set.selectTribeGrade;
  // Has five entries, so kMiracleSlots must not grow beyond five without more levels here.
  const int levels[] = {set.miracleLevel1, set.miracleLevel2, set.miracleLevel3, set.miracleLevel4, set.miracleLevel5};
  for (int slot = 0; slot < kMiracleSlots; ++slot) miracleDeckData->itemDataList[slot]->Level = levels[slot];
}

void InDataUserInfoSet::SetData(const Shared<Data_PvPGhost>& data) {
  uid = data->GhostID;
  name = ModuleText::Get(data->Name);
  comment = ModuleText::Get(data->Comment);
  follower = BotFollowers(*data);
  // The row gives no level; it is looked up from the follower count, which must be set first.
  level = Data_UserLevel::GetUserLevel(1, follower);
  rank = kUnranked;
  tier = data->Tier;
  trophy = data->Trophy;
  selectTribeID = data->SelectTribeID;
  selectTribeGrade = data->SelectTribeGrade;
  FillBotTotems(*totemDeckData, data->TotemDeckID);
  FillBotMiracles(*miracleDeckData, data->ItemDeckID);
}

Shared<Data_UserLevel> InDataUserInfoSet::levelData() const { return Data_UserLevel::GetData(level); }

}  // namespace pomble
