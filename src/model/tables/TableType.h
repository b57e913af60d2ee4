#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace pomble {

enum class TableType {
  None = 0,
  Item = 1,
  UserLevel = 2,
  League = 3,
  Fighter = 4,
  Tribe = 5,
  Skill = 6,
  LoadingTip = 7,
  Equip = 8,
  Buff = 9,
  Act = 11,
  CoinBox = 12,
  Totem = 13,
  Area = 14,
  TotemBox = 15,
  TotemAbility = 16,
  TotemPrice = 17,
  TotemSet = 18,
  TotemLevel = 19,
  Ghost = 20,
  Text = 21,
  Config = 22,
  Quest = 23,
  Goods = 24,
  GoodsReward = 25,
  TotemInven = 26,
  Status = 27,
  ItemLevel = 28,
  Gacha = 30,
  Dialog = 31,
  GhostTotem = 32,
  Achievement = 33,
  Faith = 34,
  GhostItem = 35,
  Crowd = 36,
  PvPTier = 37,
  TribeFavorability = 38,
  PvPGhost = 39
};

struct TableInfo {
  TableType type;
  std::string_view fileName;  ///< Of the client's cache file and, with ".csv", of the packaged source.
  std::string_view replyKey;  ///< Its member in the sync reply.
};

/// Every table, in the order in which a sync applies them.
inline constexpr std::array<TableInfo, 37> kTableInfos = {{
    {TableType::Item, "data_item", "item"},
    {TableType::UserLevel, "data_userlevel", "userlevel"},
    {TableType::League, "data_league", "league"},
    {TableType::Fighter, "data_fighter", "fighter"},
    {TableType::Skill, "data_skill", "skill"},
    {TableType::Equip, "data_equip", "equip"},
    {TableType::Buff, "data_buff", "buff"},
    {TableType::Act, "data_act", "act"},
    {TableType::CoinBox, "data_coinbox", "coinbox"},
    {TableType::Totem, "data_totem", "totem"},
    {TableType::Area, "data_area", "area"},
    {TableType::TotemBox, "data_totembox", "totembox"},
    {TableType::TotemAbility, "data_totemability", "totemability"},
    {TableType::TotemPrice, "data_totemprice", "totemprice"},
    {TableType::TotemSet, "data_totemset", "totemset"},
    {TableType::TotemLevel, "data_totemlevel", "totemlevel"},
    {TableType::Ghost, "data_ghost", "ghost"},
    {TableType::Text, "data_text", "text"},
    {TableType::Tribe, "data_tribe", "tribe"},
    {TableType::LoadingTip, "data_loadingtip", "loadingtip"},
    {TableType::Config, "data_config", "config"},
    {TableType::Quest, "data_quest", "quest"},
    {TableType::Goods, "data_goods", "goods"},
    {TableType::GoodsReward, "data_goodsreward", "goodsreward"},
    {TableType::TotemInven, "data_toteminven", "toteminven"},
    {TableType::Status, "data_status", "status"},
    {TableType::ItemLevel, "data_itemlevel", "itemlevel"},
    {TableType::Gacha, "data_gacha", "gacha"},
    {TableType::Dialog, "data_dialog", "dialog"},
    {TableType::Achievement, "data_achievement", "achievement"},
    {TableType::GhostTotem, "data_ghosttotem", "ghosttotem"},
    {TableType::Faith, "data_faith", "faith"},
    {TableType::GhostItem, "data_ghostitem", "ghostitem"},
    {TableType::Crowd, "data_crowd", "crowd"},
    {TableType::PvPTier, "data_pvptier", "pvptier"},
    {TableType::TribeFavorability, "data_favorability", "tribefavorability"},
    {TableType::PvPGhost, "data_pvpghost", "pvpghost"},
}};

/// Throws std::out_of_range for a number that is no table.
const TableInfo& GetTableInfo(TableType type);

/// The CSV text of each table.
using TableTexts = std::map<TableType, std::string>;

/// Reads every table from a folder like assets/tables. The text table is the files text/*.csv merged in name order,
/// the first row of a key winning. Throws std::runtime_error, naming the file, when one cannot be read.
TableTexts ReadTableFolder(const std::filesystem::path& folder);

}  // namespace pomble
