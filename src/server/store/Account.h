#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/records/Records.h"

namespace pomble::server {

class Database;

/// A stage, with what the server must remember from the start of a fight to its end.
struct Stage : UserAreaStageRecord {
  /// The tribe of the backed fighter, which the device draws.
  int TribeID = 0;
  /// The last fight here was ended by its client, which may report that again.
  bool Ended = false;

  POMBLE_FIELDS_AFTER(UserAreaStageRecord, TribeID, Ended)
};

struct PvPState : UserPvPRecord {
  /// The season that the trophies and SeasonPlayCount belong to.
  int Season = 0;
  /// A season has ended since the client last asked, and the player had fought enough in it for its reward.
  bool SeasonEnded = false, SeasonRewardDue = false;
  /// The opponent on offer, as the client last saw it, and the one before.
  std::int64_t OpponentID = 0, LastOpponentID = 0;
  std::string OpponentName;
  int OpponentTrophy = 0;
  int TrophyAtStart = 0;

  POMBLE_FIELDS_AFTER(UserPvPRecord, Season, SeasonEnded, SeasonRewardDue, OpponentID, LastOpponentID, OpponentName,
                      OpponentTrophy, TrophyAtStart)
};

struct QuestBook {
  std::vector<UserQuestRecord> quests;
  /// When the repeating quests were last renewed, in days since 1970.
  int day = 0;

  POMBLE_FIELDS(quests, day)
};

/// What is given only once and has been.
struct Received {
  std::vector<int> mails, notices;
  std::vector<std::string> coupons;
  bool tutorialBox = false;
  /// The totems of the tutorial's present, for a client that asks again.
  std::vector<std::int64_t> tutorialPresent;

  POMBLE_FIELDS(mails, notices, coupons, tutorialBox, tutorialPresent)
};

/// The saved state of one account, inside one transaction. A section is read when it is first asked for, and Save
/// writes those that changed. Totems are rows of their own and are written at once.
class Account {
 public:
  Account(Database& database, std::int64_t uid);
  ~Account();

  /// Adds an empty account and returns its id.
  static std::int64_t Create(Database& database);
  static bool Exists(Database& database, std::int64_t uid);

  std::int64_t uid() const { return uid_; }
  UserInfoRecord& user();
  std::vector<UserAreaRecord>& areas();
  std::vector<Stage>& stages();
  std::vector<UserItemRecord>& items();
  std::vector<ItemRecordTransferData>& itemUses();
  UserMiracleDeckRecord& miracleDeck();
  UserTotemDeckRecord& totemDeck();
  std::vector<UserGoodsRecord>& goods();
  QuestBook& questBook();
  std::vector<UserAchievementRecord>& achievements();
  std::vector<UserFaithRecord>& statues();
  std::vector<FighterCollectionTransferData>& fighters();
  std::vector<UserTotemCollectionRecord>& totemFamilies();
  PvPState& pvp();
  std::vector<UserPvPResultRecord>& pvpLog();
  Received& received();

  /// Every totem ever owned, the sold ones included.
  std::vector<UserTotemRecord> AllTotems();
  /// Nothing for a totem that is sold or someone else's.
  std::optional<UserTotemRecord> FindTotem(std::int64_t id);
  int CountTotems();
  /// Returns the totem with its new id.
  UserTotemRecord AddTotem(UserTotemRecord totem);
  void UpdateTotem(const UserTotemRecord& totem);

  void Save();

 private:
  struct Section;
  template <class T>
  T& Load(const std::string& name);

  Database& database_;
  std::int64_t uid_;
  std::map<std::string, std::unique_ptr<Section>> sections_;
};

/// The record of a list whose `key` has that value, or null.
template <class Record, class Key>
Record* FindRecord(std::vector<Record>& records, Key Record::* key, Key value) {
  for (Record& record : records) {
    if (record.*key == value) return &record;
  }
  return nullptr;
}

/// The same, adding the record when there is none.
template <class Record, class Key>
Record& EnsureRecord(std::vector<Record>& records, Key Record::* key, Key value) {
  if (Record* found = FindRecord(records, key, value)) return *found;
  records.emplace_back().*key = value;
  return records.back();
}

}  // namespace pomble::server
