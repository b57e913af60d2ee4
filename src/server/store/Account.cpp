/*
 * Gives typed access to an account's saved state in the database. Each accessor goes through Load,
 * which parses a section's JSON on first use and then hands out the same object, so changes are
 * made in place and last only once Save has run. Save finds what changed by comparing JSON texts.
 * Totems bypass this: each call reads or writes their rows directly, and Save has no part in it.
 */
#include "server/store/Account.h"

#include "model/Json.h"
#include "model/protocol/ReplyRows.h"
#include "server/store/Database.h"

namespace pomble::server {

// Hides the type of a section so that Save can treat them all alike. The saved text is the JSON as
// last read or written, and empty for a section that has no row yet.
struct Account::Section {
  virtual ~Section() = default;
  virtual std::string Write() const = 0;

  std::string saved;
};

Account::Account(Database& database, std::int64_t uid) : database_(database), uid_(uid) {}

// Defined here because the map's destructor needs the complete Section, which the header only
// declares.
Account::~Account() = default;

std::int64_t Account::Create(Database& database) {
  // In an empty table max is null, so the first account gets kFirstPlayerID; after that, a highest
  // uid of 1005 gives 1006.
  database.Run("INSERT INTO accounts SELECT coalesce(max(uid) + 1, ?) FROM accounts", kFirstPlayerID);
  return database.lastInsertId();
}

bool Account::Exists(Database& database, std::int64_t uid) {
  return database.First<int>("SELECT 1 FROM accounts WHERE uid = ?", uid).has_value();
}

// A name must always be loaded with the same type, since the cast at the end is unchecked. The
// reference stays valid while other sections load, because each section is allocated on its own.
template <class T>
T& Account::Load(const std::string& name) {
  struct Typed : Section {
    std::string Write() const override { return WriteJson(value); }
    T value{};
  };
  auto found = sections_.find(name);
  if (found == sections_.end()) {
    auto section = std::make_unique<Typed>();
    if (auto json = database_.First<std::string>("SELECT json FROM sections WHERE uid = ? AND name = ?", uid_, name)) {
      // Parsed before the text is moved away on the next line. Without a row the value keeps its
      // defaults, and the next Save writes them.
      section->value = ParseJson<T>(*json);
      section->saved = std::move(*json);
    }
    found = sections_.emplace(name, std::move(section)).first;
  }
  return static_cast<Typed&>(*found->second).value;
}

void Account::Save() {
  for (auto& [name, section] : sections_) {
    std::string json = section->Write();
    // Text that differs only in form, such as a row lacking a newer field, also counts as changed
    // and is rewritten.
    if (json == section->saved) continue;
    database_.Run("INSERT INTO sections VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET json = excluded.json", uid_, name,
                  json);
    // Updated only after the write, so a later Save skips the section unless it changes again, and
    // one whose write threw is still seen as changed.
    section->saved = std::move(json);
  }
}

// The quoted names are the keys of the stored rows, so changing one would cut accounts off from
// what they saved there. They need not match the method: questBook is kept under quests.
UserInfoRecord& Account::user() { return Load<UserInfoRecord>("user"); }
std::vector<UserAreaRecord>& Account::areas() { return Load<std::vector<UserAreaRecord>>("areas"); }
std::vector<Stage>& Account::stages() { return Load<std::vector<Stage>>("stages"); }
std::vector<UserItemRecord>& Account::items() { return Load<std::vector<UserItemRecord>>("items"); }
std::vector<ItemRecordTransferData>& Account::itemUses() {
  return Load<std::vector<ItemRecordTransferData>>("itemUses");
}
UserMiracleDeckRecord& Account::miracleDeck() { return Load<UserMiracleDeckRecord>("miracleDeck"); }
UserTotemDeckRecord& Account::totemDeck() { return Load<UserTotemDeckRecord>("totemDeck"); }
std::vector<UserGoodsRecord>& Account::goods() { return Load<std::vector<UserGoodsRecord>>("goods"); }
QuestBook& Account::questBook() { return Load<QuestBook>("quests"); }
std::vector<UserAchievementRecord>& Account::achievements() {
  return Load<std::vector<UserAchievementRecord>>("achievements");
}
std::vector<UserFaithRecord>& Account::statues() { return Load<std::vector<UserFaithRecord>>("statues"); }
std::vector<FighterCollectionTransferData>& Account::fighters() {
  return Load<std::vector<FighterCollectionTransferData>>("fighters");
}
std::vector<UserTotemCollectionRecord>& Account::totemFamilies() {
  return Load<std::vector<UserTotemCollectionRecord>>("totemFamilies");
}
PvPState& Account::pvp() { return Load<PvPState>("pvp"); }
std::vector<UserPvPResultRecord>& Account::pvpLog() { return Load<std::vector<UserPvPResultRecord>>("pvpLog"); }
Received& Account::received() { return Load<Received>("received"); }

std::vector<UserTotemRecord> Account::AllTotems() {
  std::vector<UserTotemRecord> totems;
  for (const auto& json : database_.All<std::string>("SELECT json FROM totems WHERE uid = ? ORDER BY id", uid_)) {
    totems.push_back(ParseJson<UserTotemRecord>(json));
  }
  return totems;
}

std::optional<UserTotemRecord> Account::FindTotem(std::int64_t id) {
  const auto json =
      database_.First<std::string>("SELECT json FROM totems WHERE id = ? AND uid = ? AND NOT sold", id, uid_);
  if (!json) return std::nullopt;
  return ParseJson<UserTotemRecord>(*json);
}

int Account::CountTotems() {
  // A count yields a row even when it is 0, so there is a value to dereference.
  return *database_.First<int>("SELECT count(*) FROM totems WHERE uid = ? AND sold = 0", uid_);
}

UserTotemRecord Account::AddTotem(UserTotemRecord totem) {
  // The highest id is taken over all accounts, so ids are unique among them, and an empty table
  // starts at 1. It is set before the totem is written as JSON, which holds the id too.
  totem.ID = *database_.First<std::int64_t>("SELECT coalesce(max(id), 0) + 1 FROM totems");
  database_.Run("INSERT INTO totems VALUES (?, ?, 0, ?)", totem.ID, uid_, WriteJson(totem));
  return totem;
}

void Account::UpdateTotem(const UserTotemRecord& totem) {
  // The sold mark is kept both in a column, which the queries filter by, and in the JSON, so both
  // are written together. An id that is not this account's changes nothing.
  database_.Run("UPDATE totems SET sold = ?, json = ? WHERE id = ? AND uid = ?", int{totem.Sold}, WriteJson(totem),
                totem.ID, uid_);
}

}  // namespace pomble::server
