/*
 * Holds the bodies that the `Data_*` types share and instantiates them for each data and row pair.
 * Loading fills the model's table, then copies its rows into the typed list, while the keyed
 * lookups go to the table directly. `table()` finds the right table by its row type, so a `Data_*`
 * type needs no registration beyond its line at the end.
 */
#include "game/data/Fronts.h"
#include "game/data/Tables.h"

namespace pomble {

namespace {

// Visits the game's tables and picks the one whose row type is `Row`. There must be such a table,
// because the result is dereferenced.
template <class Row>
Table<Row>& TableOf() {
  Table<Row>* found = nullptr;
  fronts::tables().ForEachTable([&]<class Other>(TableType, Table<Other>& table) {
    // `if constexpr` drops the assignment for other row types, whose table pointers would not
    // convert and would stop the build.
    if constexpr (std::is_same_v<Other, Row>) found = &table;
  });
  return *found;
}

}  // namespace

template <class Data, class Row>
void TableFront<Data, Row>::ReadCsv(std::string_view text) {
  // The rows are created as `Data` objects, not as plain `Row`. The casts in `As` depend on this.
  table().template Load<Data>(text, fronts::LogTableError);
  Relist();
}

template <class Data, class Row>
Shared<Data> TableFront<Data, Row>::GetData(int key) {
  return fronts::As<Data>(table().Find(key));
}

template <class Data, class Row>
SharedList<Data> TableFront<Data, Row>::RowsOf(int key) {
  return fronts::As<Data>(table().Group(key));
}

template <class Data, class Row>
void TableFront<Data, Row>::Relist() {
  // Copies the shared pointers, not the rows. Anything that changes which rows the table holds has
  // to call this afterwards, or `list` keeps the former ones.
  mList = fronts::As<Data>(table().rows());
}

template <class Data, class Row>
Table<Row>& TableFront<Data, Row>::table() {
  // Each instantiation has its own static, so the search runs once per type. The table must
  // therefore stay at the same address.
  static Table<Row>& table = TableOf<Row>();
  return table;
}

// The template bodies are visible only here, so a new `Data_*` type needs a line below, or its
// calls fail to link. The row type must be the one that the type derives from.
template struct TableFront<Data_Fighter, FighterRow>;
template struct TableFront<Data_Tribe, TribeRow>;
template struct TableFront<Data_TribeFavorability, TribeFavorabilityRow>;
template struct TableFront<Data_Skill, SkillRow>;
template struct TableFront<Data_Buff, BuffRow>;
template struct TableFront<Data_Status, StatusRow>;
template struct TableFront<Data_Act, ActRow>;
template struct TableFront<Data_Item, ItemRow>;
template struct TableFront<Data_ItemLevel, ItemLevelRow>;
template struct TableFront<Data_Equip, EquipRow>;
template struct TableFront<Data_Gacha, GachaRow>;
template struct TableFront<Data_TotemLevel, TotemLevelRow>;
template struct TableFront<Data_GhostTotem, GhostTotemRow>;
template struct TableFront<Data_GoodsReward, GoodsRewardRow>;
template struct TableFront<Data_Dialog, DialogRow>;
template struct TableFront<Data_Totem, TotemRow>;
template struct TableFront<Data_TotemAbility, TotemAbilityRow>;
template struct TableFront<Data_TotemBox, TotemBoxRow>;
template struct TableFront<Data_TotemInven, TotemInvenRow>;
template struct TableFront<Data_TotemPrice, TotemPriceRow>;
template struct TableFront<Data_TotemSet, TotemSetRow>;
template struct TableFront<Data_Area, AreaRow>;
template struct TableFront<Data_League, LeagueRow>;
template struct TableFront<Data_Ghost, GhostRow>;
template struct TableFront<Data_GhostItem, GhostItemRow>;
template struct TableFront<Data_PvPGhost, PvPGhostRow>;
template struct TableFront<Data_PvPTier, PvPTierRow>;
template struct TableFront<Data_Crowd, CrowdRow>;
template struct TableFront<Data_Goods, GoodsRow>;
template struct TableFront<Data_CoinBox, CoinBoxRow>;
template struct TableFront<Data_UserLevel, UserLevelRow>;
template struct TableFront<Data_Config, ConfigRow>;
template struct TableFront<Data_Text, TextRow>;
template struct TableFront<Data_LoadingTip, LoadingTipRow>;
template struct TableFront<Data_Quest, QuestRow>;
template struct TableFront<Data_Achievement, AchievementRow>;
template struct TableFront<Data_Faith, FaithRow>;

}  // namespace pomble
