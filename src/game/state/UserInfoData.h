#pragma once

#include <cstdint>
#include <optional>

#include "game/data/Data_UserLevel.h"
#include "model/Shared.h"
#include "model/records/PlayerRecords.h"

namespace pomble {

/// A player's profile. Most replies replace `me` whole, so read it anew each time.
struct UserInfoData : UserInfoRecord {
  UserInfoData() = default;
  UserInfoData(const UserInfoRecord& record) : UserInfoRecord(record) {}

  /// The signed-in player; nothing before the login reply.
  static Shared<UserInfoData> me() { return mMe; }
  /// Replaces `me` and tells every UserDataObserver. An absent record is ignored.
  static void SetMe(const std::optional<UserInfoRecord>& record);
  /// Whether a level-up is still to be announced.
  static bool CheckLevelUp();

  /// Other players' profiles.
  static Shared<UserInfoData> GetUserInfoData(std::int64_t uid);
  static void SetUserInfoData(std::int64_t uid, const std::optional<UserInfoRecord>& record);
  static void ClearUserInfoData();
  /// The account that was looked up last, for linking.
  static inline Shared<UserInfoData> cachedUserInfoData;

  /// Forgets `me` too.
  static void Clear();

  /// Days since the account was made, as of the moment this record became `me`.
  int playDay() const { return mPlayDay; }
  Shared<Data_UserLevel> levelData() const;
  float CurrLevelProgress() const;
  int GetLevelAtFollower(int follower) const;
  /// The progress inside the current level, or inside the one before when the count lies there.
  float GetLevelProgressAtFollower(int follower) const;
  int GetUserAchievementValue(AchievementType type) const;

 private:
  static inline Shared<UserInfoData> mMe;
  int mPlayDay = 0;
};

}  // namespace pomble
