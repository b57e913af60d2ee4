/*
 * Holds the signed-in player's profile and a separate map of other players' profiles by user id.
 * Replies enter through the setters, which build a new object each time, so a pointer taken
 * earlier keeps its old values. The level and progress methods combine a profile with the level
 * table.
 */
#include "game/state/UserInfoData.h"

#include <unordered_map>

#include "game/core/PrefsHelper.h"
#include "game/data/DataManager.h"
#include "game/state/ServerClock.h"
#include "game/state/UserDataObserver.h"
#include "model/rules/Formulas.h"

namespace pomble {

namespace {

std::unordered_map<std::int64_t, Shared<UserInfoData>> otherPlayers;

// With a total of 300 and a need of 100, 250 followers give 1 - 50/100 = 0.5 and 150 give -0.5.
// The result is not clamped: below 0 means that the count lies under this level.
float ProgressIn(const UserLevelRow& level, int follower) {
  if (level.NeedFollower == 0) return 1;
  return 1 - static_cast<float>(level.TotalFollower - follower) / static_cast<float>(level.NeedFollower);
}

}  // namespace

void UserInfoData::SetMe(const std::optional<UserInfoRecord>& record) {
  if (!record) return;
  mMe = MakeShared<UserInfoData>(*record);
  // The day count is filled in before the observers are told, so that they read a finished record.
  mMe->mPlayDay = PlayDay(*record, ServerClock::Now());
  UserDataObserver::SetInfo(mMe);
}

bool UserInfoData::CheckLevelUp() {
  const int announced = PrefsHelper::GetInt(PrefsType::EVENT_LEVELUP, -1);
  // The stored level is not changed here, so the answer stays true until it is raised elsewhere.
  // With nothing stored, the current level becomes the starting point and nothing is announced.
  if (announced != -1) return announced < mMe->Level;
  PrefsHelper::SetInt(PrefsType::EVENT_LEVELUP, mMe->Level);
  return false;
}

Shared<UserInfoData> UserInfoData::GetUserInfoData(std::int64_t uid) {
  const auto found = otherPlayers.find(uid);
  return found == otherPlayers.end() ? nullptr : found->second;
}

void UserInfoData::SetUserInfoData(std::int64_t uid, const std::optional<UserInfoRecord>& record) {
  if (record) otherPlayers[uid] = MakeShared<UserInfoData>(*record);
}

void UserInfoData::ClearUserInfoData() {
  otherPlayers.clear();
  cachedUserInfoData = nullptr;
}

void UserInfoData::Clear() {
  ClearUserInfoData();
  mMe = nullptr;
}

Shared<Data_UserLevel> UserInfoData::levelData() const { return Data_UserLevel::GetData(Level); }

float UserInfoData::CurrLevelProgress() const { return ProgressIn(*levelData(), Follower); }

int UserInfoData::GetLevelAtFollower(int follower) const { return Data_UserLevel::GetUserLevel(1, follower); }

float UserInfoData::GetLevelProgressAtFollower(int follower) const {
  const float progress = ProgressIn(*levelData(), follower);
  const auto previous = Data_UserLevel::GetData(Level - 1);
  // Goes back one level at most, so a count further below still gives a negative value.
  return progress < 0 && previous ? ProgressIn(*previous, follower) : progress;
}

int UserInfoData::GetUserAchievementValue(AchievementType type) const {
  // The smith level is read from the signed-in player, even when another profile is asked.
  return AchievementValue(DataManager::tables(), type == AchievementType::SmithLevel ? *mMe : *this, type);
}

}  // namespace pomble
