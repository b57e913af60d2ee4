/*
 * Fills the shared in-memory tables from CSV text and keeps a cache file for each table. Text
 * comes from a sync reply, a cache file or the packaged folder, and all three routes end in
 * ReadCsv, which hands it to the reader of its type. Apply drives a sync: it walks the tables,
 * saves what is new, loads the rest from cache, and then settles the stored timestamp that the
 * next request will send.
 */
#include "game/data/DataManager.h"

#include "engine/io/Assets.h"
#include "engine/io/DataFolder.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/Log.h"
#include "game/data/Fronts.h"
#include "game/data/Tables.h"

namespace pomble {

namespace {

constexpr std::string_view kTimestampKey = "table_timestamp";
constexpr std::string_view kNoTimestamp = "[]";

}  // namespace

// The one set of tables behind the fronts, built on first call and alive until the program ends.
// DataManager::tables hands out the same object as const.
GameTables& fronts::tables() {
  static GameTables tables;
  return tables;
}

// The message goes in as an argument, so braces inside it are not read as format fields.
void fronts::LogTableError(std::string_view message) { Log::Error("{}", message); }

const GameTables& DataManager::tables() { return fronts::tables(); }

void DataManager::ReadCsv(TableType type, std::string_view text) {
  // Built once, on the first call. Data_Ghost supplies its own ReadCsv, which hides the one from
  // TableFront.
  static const std::map<TableType, void (*)(std::string_view)> kReaders = {
      {TableType::Fighter, Data_Fighter::ReadCsv},
      {TableType::Tribe, Data_Tribe::ReadCsv},
      {TableType::TribeFavorability, Data_TribeFavorability::ReadCsv},
      {TableType::Skill, Data_Skill::ReadCsv},
      {TableType::Buff, Data_Buff::ReadCsv},
      {TableType::Status, Data_Status::ReadCsv},
      {TableType::Act, Data_Act::ReadCsv},
      {TableType::Item, Data_Item::ReadCsv},
      {TableType::ItemLevel, Data_ItemLevel::ReadCsv},
      {TableType::Equip, Data_Equip::ReadCsv},
      {TableType::Gacha, Data_Gacha::ReadCsv},
      {TableType::TotemLevel, Data_TotemLevel::ReadCsv},
      {TableType::GhostTotem, Data_GhostTotem::ReadCsv},
      {TableType::GoodsReward, Data_GoodsReward::ReadCsv},
      {TableType::Dialog, Data_Dialog::ReadCsv},
      {TableType::Totem, Data_Totem::ReadCsv},
      {TableType::TotemAbility, Data_TotemAbility::ReadCsv},
      {TableType::TotemBox, Data_TotemBox::ReadCsv},
      {TableType::TotemInven, Data_TotemInven::ReadCsv},
      {TableType::TotemPrice, Data_TotemPrice::ReadCsv},
      {TableType::TotemSet, Data_TotemSet::ReadCsv},
      {TableType::Area, Data_Area::ReadCsv},
      {TableType::League, Data_League::ReadCsv},
      {TableType::Ghost, Data_Ghost::ReadCsv},
      {TableType::GhostItem, Data_GhostItem::ReadCsv},
      {TableType::PvPGhost, Data_PvPGhost::ReadCsv},
      {TableType::PvPTier, Data_PvPTier::ReadCsv},
      {TableType::Crowd, Data_Crowd::ReadCsv},
      {TableType::Goods, Data_Goods::ReadCsv},
      {TableType::CoinBox, Data_CoinBox::ReadCsv},
      {TableType::UserLevel, Data_UserLevel::ReadCsv},
      {TableType::Config, Data_Config::ReadCsv},
      {TableType::Text, Data_Text::ReadCsv},
      {TableType::LoadingTip, Data_LoadingTip::ReadCsv},
      {TableType::Quest, Data_Quest::ReadCsv},
      {TableType::Achievement, Data_Achievement::ReadCsv},
      {TableType::Faith, Data_Faith::ReadCsv},
  };
  // at throws std::out_of_range for a type without an entry, so a new table type needs a line
  // above before it can be read.
  kReaders.at(type)(text);
}

// Touches neither the cache files nor the stored timestamp.
void DataManager::LoadPackaged() {
  for (const auto& [type, text] : ReadTableFolder(Assets::Path("tables"))) ReadCsv(type, text);
}

std::filesystem::path DataManager::GetFilePath(TableType type) { return DataFolder::Path(GetTableInfo(type).fileName); }

bool DataManager::Load(TableType type) {
  const std::optional<std::string> text = DataFolder::Read(GetTableInfo(type).fileName);
  // An empty file leaves the present rows alone yet still counts as loaded, since the result tells
  // only whether the file could be read.
  if (text && !text->empty()) ReadCsv(type, *text);
  return text.has_value();
}

bool DataManager::Save(TableType type, std::string_view text) {
  return DataFolder::Write(GetTableInfo(type).fileName, text);
}

std::string DataManager::timestamp() { return Settings().GetString(kTimestampKey, kNoTimestamp); }

bool DataManager::Apply(const std::array<std::string, kTableInfos.size()>& texts, std::string_view timestamp) {
  bool allLoaded = true;
  bool allSaved = true;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // Texts and table infos are paired by index alone, so the reply must keep the order of
    // kTableInfos.
    const TableInfo& table = kTableInfos[i];
    if (!texts[i].empty()) {
      ReadCsv(table.type, texts[i]);
      // A failed save does not stop the loop; the rows are already in memory, and only the
      // timestamp suffers.
      allSaved &= Save(table.type, texts[i]);
    } else if (!Load(table.type)) {
      Log::Warn("The cached table {} cannot be read", table.fileName);
      allLoaded = false;
    }
  }

  // The timestamp vouches for the cache files, so it may only stand while all of them are in order.
  if (!allLoaded || !allSaved) {
    // Without the key, timestamp() falls back to "[]".
    Settings().DeleteKey(kTimestampKey);
  } else if (!timestamp.empty()) {
    // An empty timestamp keeps the stored one.
    Settings().SetString(kTimestampKey, timestamp);
  }
  // Save failures are left out of the result, because the tables in memory are complete even then.
  return allLoaded;
}

}  // namespace pomble
