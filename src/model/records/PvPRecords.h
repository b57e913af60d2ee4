/*
 * Holds a player's own PvP standing, a line of the battle log and the profile shown for another
 * player as plain data records. They take no part in working out trophies or token refills. Member
 * names double as JSON keys, so renaming one changes what is read from a reply.
 */
#pragma once

#include <cstdint>
#include <string>

#include "model/DateTime.h"
#include "model/Fields.h"

namespace pomble {

struct UserPvPRecord {
  int Tier = 0, Trophy = 0, Token = 0;
  DateTime LastPlayDate;  ///< The start of the token refill cycle.
  int Status = 0, SelectTribe = 0, Combo = 0, RewardProgress = 0, TopRank = 0, TopTier = 0, TopTrophy = 0;
  int WinCountAttack = 0, WinCountDefence = 0, PlayCount = 0, SeasonPlayCount = 0;

  // A member has to be listed here as well as declared above, or a visit of the fields passes it
  // by.
  POMBLE_FIELDS(Tier, Trophy, Token, LastPlayDate, Status, SelectTribe, Combo, RewardProgress, TopRank, TopTier,
                TopTrophy, WinCountAttack, WinCountDefence, PlayCount, SeasonPlayCount)

  int TotalWin() const { return WinCountAttack + WinCountDefence; }
};

/// One line of the PvP battle log.
struct UserPvPResultRecord {
  // BattleDate and its neighbours start with a capital while the summary below uses small letters;
  // both spellings are keys.
  DateTime BattleDate;
  std::int64_t EnemyUserID = 0;
  int BattleType = 0, BattleResult = 0, ChangeTrophy = 0;
  std::string EnemyName;

  POMBLE_FIELDS(BattleDate, EnemyUserID, BattleType, BattleResult, ChangeTrophy, EnemyName)
};

/// The summary of another player.
struct UserInfoSetData {
  std::int64_t uid = 0;
  std::string name, comment;
  int follower = 0, level = 0, rank = 0, tier = 0, trophy = 0, selectTribeID = 0, selectTribeGrade = 0;
  int miracleLevel1 = 0, miracleLevel2 = 0, miracleLevel3 = 0, miracleLevel4 = 0, miracleLevel5 = 0;

  POMBLE_FIELDS(uid, name, comment, follower, level, rank, tier, trophy, selectTribeID, selectTribeGrade, miracleLevel1,
                miracleLevel2, miracleLevel3, miracleLevel4, miracleLevel5)
};

}  // namespace pomble
