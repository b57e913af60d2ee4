// The script command that compares what the game shows with what its server's store holds.

#include "drive/Player.h"
#include "engine/io/Http.h"
#include "game/state/UserAreaData.h"
#include "game/state/UserAreaStageData.h"
#include "game/state/UserFaithData.h"
#include "game/state/UserInfoData.h"
#include "game/state/UserItemData.h"
#include "game/state/UserTotemData.h"
#include "model/Json.h"

namespace pomble::drive {
namespace {

using Words = Player::Words;
using nlohmann::json;

/// The rows of `Database::AccountRows` that belong to one account, with their JSON read: its sections by name, and
/// its unsold totems by id.
struct SavedAccount {
  std::map<std::string, json> sections;
  std::map<std::int64_t, json> totems;
};

SavedAccount Saved(const json& rows, std::int64_t uid) {
  SavedAccount account;
  for (const json& row : rows.at("sections")) {
    if (row[0] == uid) account.sections[row[1]] = json::parse(row[2].get<std::string>());
  }
  for (const json& row : rows.at("totems")) {
    if (row[1] == uid && row[2] == 0) account.totems[row[0]] = json::parse(row[3].get<std::string>());
  }
  return account;
}

bool HasAccount(const std::string& rows, std::int64_t uid) {
  return std::ranges::any_of(json::parse(rows).at("accounts"), [uid](const json& row) { return row[0] == uid; });
}

/// Each field of the game's record must hold what the store has; the store may keep more.
void Match(const std::string& what, const json& shown, const json& saved) {
  for (const auto& [field, value] : shown.items()) {
    if (saved.value(field, json()) != value)
      throw Failure(fmt::format("{}: the game shows {} {}, the store has {}", what, field, value.dump(),
                                saved.value(field, json()).dump()));
  }
}

/// The game's records of a kind against the store's, both by key.
void MatchRecords(const std::string& what, std::map<std::string, json> shown,
                  const std::map<std::string, json>& saved) {
  for (const auto& [key, record] : saved) {
    if (!shown.contains(key)) throw Failure(fmt::format("{} {} is saved but not shown", what, key));
    Match(fmt::format("{} {}", what, key), shown.at(key), record);
    shown.erase(key);
  }
  if (!shown.empty()) throw Failure(fmt::format("{} {} is shown but not saved", what, shown.begin()->first));
}

/// The game's records, as the model's `Record` that each extends, by the text of a field.
template <class Record, class Data>
std::map<std::string, json> ByField(const SharedList<Data>& list, const char* field) {
  std::map<std::string, json> records;
  for (const auto& data : list) {
    json record = ToJson(static_cast<const Record&>(*data));
    std::string key = record.value(field, json()).dump();
    records[std::move(key)] = std::move(record);
  }
  return records;
}

std::map<std::string, json> ByField(const json& list, const char* field) {
  std::map<std::string, json> records;
  for (const json& record : list) records[record.value(field, json()).dump()] = record;
  return records;
}

void ExpectSaved(Player& player, Words /*words*/) {
  // A reply on its way would leave the game behind its store.
  if (!player.session.RunUntil([] { return Http::pendingCount() == 0; }, Player::kPatience))
    throw Failure("requests are still unanswered");
  const Ledger& ledger = player.session.ledger();
  const std::int64_t uid = UserInfoData::me()->UserID;
  // A start that had lost the player's identity would make a new account, and reach the lobby all the same.
  if (const auto& before = ledger.atStart().committed; before && !HasAccount(*before, uid))
    throw Failure(fmt::format("the game plays account {}, which is new", uid));

  SavedAccount saved = Saved(json::parse(ledger.lastCommitted()), uid);
  Match("the player", ToJson(static_cast<const UserInfoRecord&>(*UserInfoData::me())), saved.sections["user"]);
  MatchRecords("item", ByField<UserItemRecord>(UserItemData::list(), "ItemID"),
               ByField(saved.sections["items"], "ItemID"));
  MatchRecords("area", ByField<UserAreaRecord>(UserAreaData::list(), "AreaID"),
               ByField(saved.sections["areas"], "AreaID"));
  MatchRecords("statue", ByField<UserFaithRecord>(UserFaithData::list(), "FaithGroupID"),
               ByField(saved.sections["statues"], "FaithGroupID"));
  std::map<std::string, json> savedTotems;
  for (const auto& [id, totem] : saved.totems) savedTotems[json(id).dump()] = totem;
  MatchRecords("totem", ByField<UserTotemRecord>(UserTotemData::list(), "ID"), savedTotems);
  for (const json& stage : saved.sections["stages"]) {
    const auto shown = UserAreaStageData::GetData(stage.at("AreaID"), stage.at("StageID"));
    const std::string what = fmt::format("stage {}-{}", stage.at("AreaID").dump(), stage.at("StageID").dump());
    if (!shown) throw Failure(what + " is saved but not shown");
    Match(what, ToJson(static_cast<const UserAreaStageRecord&>(*shown)), stage);
  }
  // For the script to compare with what the screens print.
  player.remembered["coins"] = saved.sections["user"].value("Coin", json(0)).dump();
  player.remembered["gems"] = saved.sections["user"].value("Gem", json(0)).dump();
}

[[maybe_unused]] const bool kTaught = Player::Teach("expect-saved", "", ExpectSaved);

}  // namespace
}  // namespace pomble::drive
