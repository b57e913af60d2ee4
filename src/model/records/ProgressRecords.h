#pragma once

#include <cstdint>

#include "model/Enums.h"
#include "model/Fields.h"

namespace pomble {

struct UserQuestRecord {
  int QuestID = 0, Value = 0;
  UserQuestStatus QuestStatus{};
  bool New = false;

  POMBLE_FIELDS(QuestID, Value, QuestStatus, New)
};

struct UserAchievementRecord {
  int AchievementGroupID = 0, RewardedLevel = 0, ClearedLevel = 0;
  UserAchievementStatus AchievementStatus{};
  bool New = false;

  POMBLE_FIELDS(AchievementGroupID, RewardedLevel, ClearedLevel, AchievementStatus, New)
};

/// The parts of one statue that a player has bought.
struct UserFaithRecord {
  std::int64_t UserID = 0;
  int FaithGroupID = 0;
  FaithPartFlag FaithPart{};

  POMBLE_FIELDS(UserID, FaithGroupID, FaithPart)

  bool HasPart(pomble::FaithPart part) const;
  void AddPart(pomble::FaithPart part);
};

/// A player's history with the fighter of one tribe and grade.
struct FighterCollectionTransferData {
  int TribeID = 0, Grade = 0;
  bool Collected = false;
  int WinCount = 0, PlayCount = 0;
  bool Rewarded = false;
  int PlayCountPvP = 0;

  POMBLE_FIELDS(TribeID, Grade, Collected, WinCount, PlayCount, Rewarded, PlayCountPvP)
};

struct UserTotemCollectionRecord {
  int Category = 0;
  bool Rewarded = false;

  POMBLE_FIELDS(Category, Rewarded)
};

/// How often a player used a miracle item.
struct ItemRecordTransferData {
  int ItemID = 0, UseCount = 0, UseCountPvP = 0;

  POMBLE_FIELDS(ItemID, UseCount, UseCountPvP)
};

}  // namespace pomble
