/*
 * Describes the rows of quests, achievements and statue parts, each keyed by its own ID. Quests
 * and achievements store three rewards as flat column pairs, which `rewards()` turns into an array
 * of `RewardSlot`, so that callers can loop over them.
 */
#pragma once

#include <array>

#include "model/Enums.h"
#include "model/Fields.h"

namespace pomble {

/// One of the three rewards of a quest or an achievement, before any bonus.
struct RewardSlot {
  RewardType type = RewardType::None;
  int amount = 0;
};

struct QuestRow {
  int QuestID = 0, Priority = 0, TitleTextKey = 0, DescTextKey = 0, NpcImage = 0;
  // The empty braces start each enum at value 0, as the plain numbers do.
  QuestConditionType OpenConditionType{}, CloseConditionType{};
  int OpenConditionValue = 0, CloseConditionValue = 0;
  QuestCompleteType CompleteType{};
  int CompleteValue = 0, CompleteCount = 0;
  QuestRepeatType RepeatType{};
  QuestPeriodType PeriodType{};
  // The reward kinds are plain numbers here, unlike in `AchievementRow`, and `rewards()` casts
  // them.
  int RewardID_1 = 0, RewardAmount_1 = 0, RewardID_2 = 0, RewardAmount_2 = 0, RewardID_3 = 0, RewardAmount_3 = 0;
  ShortcutType ShortCutType{};

  POMBLE_FIELDS(QuestID, Priority, TitleTextKey, DescTextKey, NpcImage, OpenConditionType, CloseConditionType,
                OpenConditionValue, CloseConditionValue, CompleteType, CompleteValue, CompleteCount, RepeatType,
                PeriodType, RewardID_1, RewardAmount_1, RewardID_2, RewardAmount_2, RewardID_3, RewardAmount_3,
                ShortCutType)
  int key() const { return QuestID; }
  // Keeps column order and always has three slots; an unused one is not dropped.
  std::array<RewardSlot, 3> rewards() const;
};

/// One step of a chain of achievements.
struct AchievementRow {
  // `GroupID` is not the table's key, so `Table::Group` does not collect a chain; `Table::Where`
  // on this column can.
  int AchievementID = 0, GroupID = 0, Level = 0, IconImage = 0, TitleText = 0, CompleteText = 0, GroupPriority = 0;
  AchievementType CompleteType{};
  int CompleteValue = 0, CompleteCount = 0;
  RewardType RewardType_1{};
  int RewardAmount_1 = 0;
  RewardType RewardType_2{};
  int RewardAmount_2 = 0;
  RewardType RewardType_3{};
  int RewardAmount_3 = 0;
  // The type is qualified because the member takes the same name.
  pomble::ShortcutType ShortcutType{};
  int ClearText = 0;

  POMBLE_FIELDS(AchievementID, GroupID, Level, IconImage, TitleText, CompleteText, GroupPriority, CompleteType,
                CompleteValue, CompleteCount, RewardType_1, RewardAmount_1, RewardType_2, RewardAmount_2, RewardType_3,
                RewardAmount_3, ShortcutType, ClearText)
  int key() const { return AchievementID; }
  std::array<RewardSlot, 3> rewards() const;
};

/// One part of a statue.
struct FaithRow {
  // The key is the single part, not the statue, so a statue's parts are found by filtering on
  // `GroupID`.
  int FaithID = 0;
  int GroupID = 0;  ///< The statue.
  int IconImage = 0, PartsImage = 0, FaithNameText = 0;
  FaithPart Parts{};
  int RequireFaithToken = 0;
  FaithEffect EffectType{};
  int EffectValue = 0, EffectAmount = 0, EffectText = 0;

  POMBLE_FIELDS(FaithID, GroupID, IconImage, PartsImage, FaithNameText, Parts, RequireFaithToken, EffectType,
                EffectValue, EffectAmount, EffectText)
  int key() const { return FaithID; }
};

}  // namespace pomble
