#pragma once

#include <vector>

#include "game/data/Data_Quest.h"
#include "game/state/UserQuestData.h"

namespace pomble {

/// An open quest: its table row and the player's progress.
struct QuestViewData {
  /// One-time quests before repeating ones, and within each kind the cleared ones first.
  static std::vector<QuestViewData> GetAllProgressOrClearList();
  static bool IsAnyRewardWaiting();

  int QuestID() const { return data->QuestID; }
  bool isCleared() const { return userQuestData->QuestStatus == UserQuestStatus::Clear; }
  bool isRepeating() const { return data->RepeatType == QuestRepeatType::Repeat; }

  Shared<Data_Quest> data;
  Shared<UserQuestData> userQuestData;
};

}  // namespace pomble
