/*
 * Finds table rows by something other than their plain key: by several columns at once, by the
 * threshold that a running value has reached, or by a key that is clamped first. Two templates
 * serve the threshold searches, one for trophies and one for experience and materials, and both
 * walk a table in its stored order, so the column they compare has to rise from row to row.
 * Nothing here keeps state or changes a table. A single-row search that fails gives null, and a
 * list search gives an empty list.
 */
#include "model/rules/Lookups.h"

namespace pomble {

namespace {

/// The row before the first whose trophies exceed `trophy`, kept inside the table.
template <class Row>
Shared<Row> FindByTrophy(const Table<Row>& table, int Row::* column, int trophy) {
  // Starting from the first row means that a value below every threshold still gets that row. With
  // thresholds 0, 100 and 200, a `trophy` of 150 stops at 200 and returns the row of 100.
  Shared<Row> reached = table.first();
  for (const Shared<Row>& row : table) {
    if ((*row).*column > trophy) break;
    reached = row;
  }
  return reached;
}

/// The index of the first row that ends a span holding `value`, the span starting at the row before it; 0 for none.
template <class Row>
int FindSpanEnd(const Table<Row>& table, int Row::* column, int value) {
  // The lower bound belongs to the span and the upper one does not: with 0, 10 and 30, the value
  // 10 gives index 2. Since the search starts at 1, the result 0 is free to mean that no span
  // holds the value, be it below the first row or at or past the last.
  const SharedList<Row>& rows = table.rows();
  for (int i = 1; i < table.size(); ++i) {
    if ((*rows[i - 1]).*column <= value && value < (*rows[i]).*column) return i;
  }
  return 0;
}

}  // namespace

float ConfigValue(const GameTables& tables, ConfigType type) {
  const auto row = tables.config.Find(static_cast<int>(type));
  return row ? row->Value : 0;
}

int ConfigInt(const GameTables& tables, ConfigType type) { return TruncateToInt(ConfigValue(tables, type)); }

SharedList<FighterRow> FindStageFighters(const GameTables& tables, int area, int grade, int level) {
  SharedList<FighterRow> fighters;
  for (const auto& row : tables.fighter) {
    // Ending the scan here relies on the table being sorted by AreaID; a matching row behind a
    // higher area would be missed.
    if (row->AreaID > area) break;
    if (row->AreaID == area && row->Grade == grade && row->Level == level) fighters.push_back(row);
  }
  return fighters;
}

SharedList<TribeRow> FindTribeCandidates(const GameTables& tables, int areaID) {
  // Area 0 draws on the tribes of area 1 alone.
  if (areaID == 0) return tables.tribe.Where([](const TribeRow& row) { return row.Area == 1; });
  SharedList<TribeRow> tribes;
  for (const auto& row : tables.tribe) {
    if (row->Area <= areaID) tribes.push_back(row);
    // The second entry doubles a tribe's share in an even draw from the list. For area 3, tribes
    // of areas 1 and 2 appear once and those of area 3 twice.
    if (row->Area == areaID && areaID >= 2) tribes.push_back(row);
  }
  return tribes;
}

Shared<TribeFavorabilityRow> FindFavorabilityByExp(const GameTables& tables, int exp) {
  const auto& table = tables.tribefavorability;
  if (exp == 0) return table.first();
  const int end = FindSpanEnd(table, &TribeFavorabilityRow::NeedExp, exp);
  // The span's end is the level still ahead, so the row before it is the current one. Experience
  // at or past the last threshold lies in no span and takes the top row.
  return end > 0 ? table.rows()[end - 1] : table.Highest(&TribeFavorabilityRow::NeedExp);
}

Shared<ItemLevelRow> FindItemLevel(const GameTables& tables, int itemID, int level) {
  for (const auto& row : tables.itemlevel.Group(itemID)) {
    // Apart from the floor of 1 the match is exact, so a level without a row of its own gives
    // null, unlike in FindEquip.
    if (row->Level == std::max(level, 1)) return row;
  }
  return nullptr;
}

Shared<EquipRow> FindEquip(const GameTables& tables, int itemID, int level) {
  Shared<EquipRow> best;
  for (const auto& row : tables.equip.Group(itemID)) {
    // Keeps the highest Level that does not exceed `level`, in whatever order the rows come: with
    // rows for 1, 5 and 10, level 7 gives the row of 5.
    if (row->Level <= level && row->Level > (best ? best->Level : 0)) best = row;
  }
  return best;
}

Shared<TotemRow> FindTotem(const GameTables& tables, int category, int grade, int totemType) {
  return tables.totem.FindIf([&](const TotemRow& row) {
    return row.Category == category && row.Grade == grade && row.TotemType == totemType;
  });
}

Shared<TotemSetRow> FindTotemSet(const GameTables& tables, int category, int grade) {
  return tables.totemset.FindIf([&](const TotemSetRow& row) { return row.Category == category && row.Grade == grade; });
}

Shared<TotemSetRow> FindTotemSet(const GameTables& tables, int bodyTotemID, int maskTotemID, int wingTotemID) {
  const auto body = tables.totem.Find(bodyTotemID);
  const auto matchesBody = [&](int totemID) {
    const auto other = tables.totem.Find(totemID);
    return other && other->Category == body->Category && other->Grade == body->Grade;
  };
  // `body` has to be tested first, because the lambda dereferences it and only the short circuit
  // keeps a null from getting there.
  if (!body || !matchesBody(maskTotemID) || !matchesBody(wingTotemID)) return nullptr;
  return FindTotemSet(tables, body->Category, body->Grade);
}

Shared<TotemBoxRow> FindTopTotemBox(const GameTables& tables) { return tables.totembox.Highest(&TotemBoxRow::MaxMat); }

Shared<TotemBoxRow> FindTotemBoxByMat(const GameTables& tables, int matCount) {
  // Checked first so that a count beyond the top tier's MaxMat still gives the top tier. A count
  // below the lowest MinMat ends up with null.
  if (auto top = FindTopTotemBox(tables); top && matCount >= top->MinMat) return top;
  return tables.totembox.FindIf(
      [&](const TotemBoxRow& row) { return row.MinMat <= matCount && matCount <= row.MaxMat; });
}

Shared<TotemBoxRow> FindTotemBoxByTotalMat(const GameTables& tables, int totalMat) {
  if (tables.totembox.empty()) return nullptr;
  if (auto top = FindTopTotemBox(tables); top && totalMat >= top->TotalMat) return top;
  // Takes the row at the end of the span, not its start, because TotalMat is where a level is
  // completed. With totals 100, 300 and 600, 150 gives the row of 300, while 50 lies in no span
  // and index 0 rightly gives the first row.
  return tables.totembox.rows()[FindSpanEnd(tables.totembox, &TotemBoxRow::TotalMat, totalMat)];
}

Shared<LeagueRow> FindLeague(const GameTables& tables, int areaID, int grade) {
  return tables.league.FindIf([&](const LeagueRow& row) { return row.AreaID == areaID && row.Grade == grade; });
}

Shared<LeagueRow> FindLeague(const GameTables& tables, int areaID, int grade, int level) {
  return tables.league.FindIf(
      [&](const LeagueRow& row) { return row.AreaID == areaID && row.Grade == grade && row.Level == level; });
}

Shared<GhostRow> FindGhostOfLeague(const GameTables& tables, int leagueID) {
  return tables.ghost.FindIf([&](const GhostRow& row) { return row.LeagueID == leagueID; });
}

Shared<PvPGhostRow> FindPvPGhostByTrophy(const GameTables& tables, int trophy) {
  return FindByTrophy(tables.pvpghost, &PvPGhostRow::Trophy, trophy);
}

Shared<PvPTierRow> FindPvPTier(const GameTables& tables, int tierID) {
  const auto top = tables.pvptier.Highest(&PvPTierRow::NeedTrophy);
  return top && tierID >= top->TierID ? top : tables.pvptier.Find(tierID);
}

Shared<PvPTierRow> FindPvPTierByTrophy(const GameTables& tables, int trophy) {
  return FindByTrophy(tables.pvptier, &PvPTierRow::NeedTrophy, trophy);
}

Shared<GoodsRow> FindGoodsByProduct(const GameTables& tables, std::string_view productID) {
  // Goods without a product keep an empty ProductID, so an empty search would otherwise match the
  // first of them.
  return tables.goods.FindIf([&](const GoodsRow& row) { return !productID.empty() && row.ProductID == productID; });
}

Shared<UserLevelRow> FindUserLevel(const GameTables& tables, int level) {
  // The row count serves as the top level, which holds only while levels run from 1 without gaps.
  return tables.userlevel.Find(std::min(level, tables.userlevel.size()));
}

Shared<AchievementRow> FindAchievement(const GameTables& tables, int groupID, int level) {
  return tables.achievement.FindIf(
      [&](const AchievementRow& row) { return row.GroupID == groupID && row.Level == level; });
}

SharedList<FaithRow> FindFaithGroup(const GameTables& tables, int groupID) {
  return tables.faith.Where([&](const FaithRow& row) { return row.GroupID == groupID; });
}

}  // namespace pomble
