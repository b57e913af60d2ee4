/*
 * Implements the row methods that need more than a cast. The `Prepare` functions run inside
 * `Table::Load`, after parsing and before the rows are indexed, so their order and edits show in
 * every later lookup. The rest pick one of several numbered columns, mostly through `Choose`,
 * which counts from 1.
 */
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "model/Choose.h"
#include "model/tables/EconomyRows.h"
#include "model/tables/FighterRows.h"
#include "model/tables/ItemRows.h"
#include "model/tables/LeagueRows.h"
#include "model/tables/QuestRows.h"
#include "model/tables/TextRows.h"
#include "model/tables/TotemRows.h"

namespace pomble {

// Lowest `Priority` first; the stable sort leaves equal ones in CSV order.
void TribeRow::Prepare(SharedList<TribeRow>& rows) {
  std::ranges::stable_sort(rows, {}, [](const auto& row) { return row->Priority; });
}

float TribeRow::operator[](UnitStatus status) const {
  switch (status) {
    case UnitStatus::AtkPower:
      return AtkPower;
    case UnitStatus::Hp:
      return Hp;
    case UnitStatus::Speed:
      return Speed;
    case UnitStatus::Stamina:
      return Stamina;
    case UnitStatus::CriProb:
      return CriProb;
    case UnitStatus::CriPower:
      return CriPower;
    default:
      return 0;
  }
}

int TribeRow::GetDesc(int grade) const {
  // The range is checked first because a missing description must give -1, not the 0 that `Choose`
  // would give.
  return grade >= 1 && grade <= 4 ? Choose(grade, {Desc1, Desc2, Desc3, Desc4}) : -1;
}

std::string TribeRow::GetPattern(int patternGrade) const {
  // Views spare copying all five patterns; only the chosen one becomes a string.
  return std::string(
      Choose<std::string_view>(patternGrade, {PatternID1, PatternID2, PatternID3, PatternID4, PatternID5}));
}

bool ItemRow::GetPreference(ItemType type) const {
  // Food and Weapon also match by category, so asking for Weapon covers an item whose `SetType` is
  // Weapon even when its `Category` is another type.
  return type == itemType() || (type == ItemType::Food && itemCategory() == ItemCategory::Food) ||
         (type == ItemType::Weapon && itemCategory() == ItemCategory::Weapon);
}

float TotemBoxRow::operator[](int grade) const {
  // Grade 1 is Common and grade 4 is Legend.
  return Choose(grade, {CommonValue, RareValue, UniqueValue, LegendValue});
}

int TotemPriceRow::GetSellPrice(int grade) const {
  return Choose(grade, {CommonSell, RareSell, UniqueSell, LegendSell});
}

int AreaRow::GetStageTime(int stageID) const {
  return Choose(stageID, {AreaATime, AreaBTime, AreaCTime, AreaMasterTime});
}

// The type is qualified because `RewardType` alone would name this row's int column.
int LeagueRow::operator[](pomble::RewardType type) const {
  switch (type) {
    case RewardType::Mat1:
      return Mat1;
    case RewardType::Mat2:
      return Mat2;
    case RewardType::Mat3:
      return Mat3;
    case RewardType::Mat4:
      return Mat4;
    default:
      return 0;
  }
}

void GhostTotemRow::Prepare(SharedList<GhostTotemRow>& rows) {
  // Pairs compare by `Floor` first, so (2, 5) comes before (1, 9), and that before (1, 3).
  std::ranges::stable_sort(rows, std::greater{}, [](const auto& row) { return std::pair(row->Floor, row->TotemID); });
}

int GhostItemRow::GetItemID(int slot) const {
  // Slots count from 0 and `Choose` from 1: slot 0 picks `ItemSlot1`.
  return Choose(slot + 1, {ItemSlot1, ItemSlot2, ItemSlot3, ItemSlot4, ItemSlot5});
}

int GhostItemRow::GetItemLevel(int slot) const {
  return Choose(slot + 1, {ItemSlotLevel1, ItemSlotLevel2, ItemSlotLevel3, ItemSlotLevel4, ItemSlotLevel5});
}

int CrowdRow::ItemCount() const {
  const std::array ids = {DropItemID1, DropItemID2, DropItemID3, DropItemID4, DropItemID5};
  // Gaps are allowed: IDs 101, 0, 103, 0, 0 count as 2, so the count is no bound for the last used
  // column.
  return static_cast<int>(std::ranges::count_if(ids, [](int id) { return id > 0; }));
}

void GoodsRewardRow::Prepare(SharedList<GoodsRewardRow>& rows) {
  using enum pomble::RewardType;
  // Taken before any row changes, so that `folds` still gives the same answer once the Mat2 and
  // Mat3 rows are gone.
  std::set<std::pair<int, pomble::RewardType>> contents;
  for (const auto& row : rows) contents.emplace(row->GoodsID, row->rewardType());
  const auto folds = [&](const Shared<GoodsRewardRow>& row) {
    const int id = row->GoodsID;
    return contents.contains({id, Mat1}) && contents.contains({id, Mat2}) && contents.contains({id, Mat3});
  };

  std::erase_if(
      rows, [&](const auto& row) { return folds(row) && (row->rewardType() == Mat2 || row->rewardType() == Mat3); });
  // Goods with Mat1, Mat2 and Mat3 keep the Mat1 row, relabelled Materials with its other fields
  // untouched. Goods with only two of them stay as they are.
  for (const auto& row : rows) {
    if (folds(row) && row->rewardType() == Mat1) row->RewardType = static_cast<int>(Materials);
  }
}

// `Table::Load` reports this instead of its general message; the values are those of the skipped
// row.
std::string TextRow::RepeatedKeyMessage() const { return fmt::format("DataText 중복키! {0}, {1}", Key, KR); }

std::string TextRow::GetText(Country country) const {
  return std::string(Choose<std::string_view>(static_cast<int>(country), {KR, US, JP, CHS, CHT}));
}

std::array<RewardSlot, 3> QuestRow::rewards() const {
  // The outer two pairs of braces belong to `std::array` and the array inside it.
  return {{{static_cast<RewardType>(RewardID_1), RewardAmount_1},
           {static_cast<RewardType>(RewardID_2), RewardAmount_2},
           {static_cast<RewardType>(RewardID_3), RewardAmount_3}}};
}

std::array<RewardSlot, 3> AchievementRow::rewards() const {
  return {{{RewardType_1, RewardAmount_1}, {RewardType_2, RewardAmount_2}, {RewardType_3, RewardAmount_3}}};
}

}  // namespace pomble
