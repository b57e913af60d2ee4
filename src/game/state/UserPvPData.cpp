/*
 * Keeps PvP standings by user id in one map that holds the signed-in player's next to those of
 * others. A new record replaces the stored object, so a pointer taken earlier keeps the old
 * values.
 */
#include "game/state/UserPvPData.h"

#include <unordered_map>

#include "game/data/DataManager.h"
#include "game/state/ServerClock.h"
#include "game/state/UserInfoData.h"
#include "model/rules/Formulas.h"

namespace pomble {

namespace {

std::unordered_map<std::int64_t, Shared<UserPvPData>> standings;

}  // namespace

Shared<UserPvPData> UserPvPData::me() {
  const auto player = UserInfoData::me();
  // Needs both the profile and a standing stored under its user id; without either the result is
  // null.
  return player ? GetUserPvPData(player->UserID) : nullptr;
}

Shared<UserPvPData> UserPvPData::GetUserPvPData(std::int64_t uid) {
  const auto found = standings.find(uid);
  return found == standings.end() ? nullptr : found->second;
}

void UserPvPData::SetUserPvPData(std::int64_t uid, const std::optional<UserPvPRecord>& record) {
  if (record) standings[uid] = MakeShared<UserPvPData>(*record);
}

void UserPvPData::ClearUserPvPData() { standings.clear(); }

int UserPvPData::RemainTime() const { return SecondsToNextToken(DataManager::tables(), *this, ServerClock::Now()); }

}  // namespace pomble
