#pragma once

// Lookups that take more than a table's key. Each answers nothing when no row fits.

#include <cstdint>
#include <string_view>

#include "model/tables/GameTables.h"

namespace pomble {

/// A configuration value, 0 when the table has none.
float ConfigValue(const GameTables& tables, ConfigType type);
/// The same, cut toward zero.
int ConfigInt(const GameTables& tables, ConfigType type);

SharedList<FighterRow> FindStageFighters(const GameTables& tables, int area, int grade, int level);
/// The tribes that an area's fighters are drawn from. From area 2 on, the area's own tribes are listed twice.
SharedList<TribeRow> FindTribeCandidates(const GameTables& tables, int areaID);
Shared<TribeFavorabilityRow> FindFavorabilityByExp(const GameTables& tables, int exp);

/// Levels below 1 count as 1.
Shared<ItemLevelRow> FindItemLevel(const GameTables& tables, int itemID, int level);
/// The weapon row that applies at an item level.
Shared<EquipRow> FindEquip(const GameTables& tables, int itemID, int level);

Shared<TotemRow> FindTotem(const GameTables& tables, int category, int grade, int totemType);
Shared<TotemSetRow> FindTotemSet(const GameTables& tables, int category, int grade);
/// The set that three kinds of totem form, if they share family and grade.
Shared<TotemSetRow> FindTotemSet(const GameTables& tables, int bodyTotemID, int maskTotemID, int wingTotemID);
Shared<TotemBoxRow> FindTopTotemBox(const GameTables& tables);
/// The tier of a box made from that many materials.
Shared<TotemBoxRow> FindTotemBoxByMat(const GameTables& tables, int matCount);
/// The smith's level after that many materials in all.
Shared<TotemBoxRow> FindTotemBoxByTotalMat(const GameTables& tables, int totalMat);

/// The first league of a stage.
Shared<LeagueRow> FindLeague(const GameTables& tables, int areaID, int grade);
Shared<LeagueRow> FindLeague(const GameTables& tables, int areaID, int grade, int level);
Shared<GhostRow> FindGhostOfLeague(const GameTables& tables, int leagueID);
Shared<PvPGhostRow> FindPvPGhostByTrophy(const GameTables& tables, int trophy);
/// An id above the top tier's gives the top tier.
Shared<PvPTierRow> FindPvPTier(const GameTables& tables, int tierID);
Shared<PvPTierRow> FindPvPTierByTrophy(const GameTables& tables, int trophy);

Shared<GoodsRow> FindGoodsByProduct(const GameTables& tables, std::string_view productID);
/// A level above the top gives the top row.
Shared<UserLevelRow> FindUserLevel(const GameTables& tables, int level);
Shared<AchievementRow> FindAchievement(const GameTables& tables, int groupID, int level);
/// The parts of a statue.
SharedList<FaithRow> FindFaithGroup(const GameTables& tables, int groupID);

}  // namespace pomble
