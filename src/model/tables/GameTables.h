/*
 * Gathers the 37 static tables in one object and ties each member to its `TableType` number. The
 * factories start from empty tables and send each CSV text through `Load`, which finds its target
 * with `ForEachTable`. That visitor is the one link between a number known at run time and a
 * member's row type. Loading one table leaves the others as they are, so texts may come in any
 * order.
 */
#pragma once

#include "model/tables/EconomyRows.h"
#include "model/tables/FighterRows.h"
#include "model/tables/ItemRows.h"
#include "model/tables/LeagueRows.h"
#include "model/tables/QuestRows.h"
#include "model/tables/Table.h"
#include "model/tables/TableType.h"
#include "model/tables/TextRows.h"
#include "model/tables/TotemRows.h"

namespace pomble {

/// All the static tables, named by their keys in the sync reply. The game and the server each own a copy.
struct GameTables {
  Table<ItemRow> item;
  Table<UserLevelRow> userlevel;
  Table<LeagueRow> league;
  Table<FighterRow> fighter;
  Table<SkillRow> skill;
  // Keyed by `ItemID` with repeats, so `Find` gives just an item's first row and `Group` gives
  // them all. `itemlevel` works alike.
  Table<EquipRow> equip;
  Table<BuffRow> buff;
  Table<ActRow> act;
  Table<CoinBoxRow> coinbox;
  Table<TotemRow> totem;
  Table<AreaRow> area;
  Table<TotemBoxRow> totembox;
  Table<TotemAbilityRow> totemability;
  Table<TotemPriceRow> totemprice;
  Table<TotemSetRow> totemset;
  Table<TotemLevelRow> totemlevel;
  // `TotemDeckID` and `ItemDeckID` of a row are the keys of `ghosttotem` and `ghostitem`. The rows
  // of `pvpghost` carry the same two columns.
  Table<GhostRow> ghost;
  Table<TextRow> text;
  // Sorted by `Priority` at each load, so its order can differ from the CSV's.
  Table<TribeRow> tribe;
  Table<LoadingTipRow> loadingtip;
  Table<ConfigRow> config;
  Table<QuestRow> quest;
  Table<GoodsRow> goods;
  // Can hold fewer rows than its CSV, since `GoodsRewardRow::Prepare` folds some together.
  Table<GoodsRewardRow> goodsreward;
  Table<TotemInvenRow> toteminven;
  Table<StatusRow> status;
  Table<ItemLevelRow> itemlevel;
  Table<GachaRow> gacha;
  Table<DialogRow> dialog;
  Table<AchievementRow> achievement;
  Table<GhostTotemRow> ghosttotem;
  Table<FaithRow> faith;
  Table<GhostItemRow> ghostitem;
  Table<CrowdRow> crowd;
  Table<PvPTierRow> pvptier;
  Table<TribeFavorabilityRow> tribefavorability;
  Table<PvPGhostRow> pvpghost;

  // A type that `texts` lacks leaves its table empty. Without a sink, errors are dropped.
  static GameTables FromTexts(const TableTexts& texts, const ErrorSink& onError = {});
  /// See ReadTableFolder.
  static GameTables FromFolder(const std::filesystem::path& folder, const ErrorSink& onError = {});

  /// Replaces the rows of one table.
  void Load(TableType type, std::string_view csv, const ErrorSink& onError = {});

  /// Calls `visit(TableType, table)` for each table, in sync order.
  template <class Visitor>
  void ForEachTable(Visitor&& visit) {
    // The visitor must accept every `Table<Row>` type, as a generic lambda does. A member without
    // a line here is never reached by `Load`, and its text would be ignored silently. The order
    // matches `kTableInfos`, not the enum's numbers: Tribe is number 5 but comes 19th.
    visit(TableType::Item, item);
    visit(TableType::UserLevel, userlevel);
    visit(TableType::League, league);
    visit(TableType::Fighter, fighter);
    visit(TableType::Skill, skill);
    visit(TableType::Equip, equip);
    visit(TableType::Buff, buff);
    visit(TableType::Act, act);
    visit(TableType::CoinBox, coinbox);
    visit(TableType::Totem, totem);
    visit(TableType::Area, area);
    visit(TableType::TotemBox, totembox);
    visit(TableType::TotemAbility, totemability);
    visit(TableType::TotemPrice, totemprice);
    visit(TableType::TotemSet, totemset);
    visit(TableType::TotemLevel, totemlevel);
    visit(TableType::Ghost, ghost);
    visit(TableType::Text, text);
    visit(TableType::Tribe, tribe);
    visit(TableType::LoadingTip, loadingtip);
    visit(TableType::Config, config);
    visit(TableType::Quest, quest);
    visit(TableType::Goods, goods);
    visit(TableType::GoodsReward, goodsreward);
    visit(TableType::TotemInven, toteminven);
    visit(TableType::Status, status);
    visit(TableType::ItemLevel, itemlevel);
    visit(TableType::Gacha, gacha);
    visit(TableType::Dialog, dialog);
    visit(TableType::Achievement, achievement);
    visit(TableType::GhostTotem, ghosttotem);
    visit(TableType::Faith, faith);
    visit(TableType::GhostItem, ghostitem);
    visit(TableType::Crowd, crowd);
    visit(TableType::PvPTier, pvptier);
    visit(TableType::TribeFavorability, tribefavorability);
    visit(TableType::PvPGhost, pvpghost);
  }
};

}  // namespace pomble
