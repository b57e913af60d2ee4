/*
 * Gives the rewards of quests and achievements and finds achievement and faith rows. Both reward
 * types share `RewardAt`, which turns a reward index into a slot.
 */
#include "engine/io/Log.h"
#include "game/data/Data_Achievement.h"
#include "game/data/Data_Faith.h"
#include "game/data/Data_Quest.h"
#include "game/data/Fronts.h"
#include "game/state/UserFaithData.h"
#include "model/rules/Formulas.h"
#include "model/rules/Lookups.h"

namespace pomble {

using fronts::As;
using fronts::tables;

namespace {

RewardSlot RewardAt(const std::array<RewardSlot, 3>& rewards, int index) {
  // Indexes count from 1: index 1 reads rewards[0] and 3 reads rewards[2]. For 0 or 4 the error is
  // logged and the caller gets a blank slot.
  if (index >= 1 && index <= std::ssize(rewards)) return rewards[index - 1];
  Log::Error("Reward Index는 1~3이어야 합니다: {}", index);
  return {};
}

}  // namespace

RewardType Data_Quest::GetRewardType(int rewardIndex) const { return RewardAt(rewards(), rewardIndex).type; }

int Data_Quest::GetRewardAmount(int rewardIndex) const {
  return QuestRewardAmount(RewardAt(rewards(), rewardIndex), UserFaithData::bonuses());
}

Shared<Data_Achievement> Data_Achievement::GetData(int groupID, int level) {
  return As<Data_Achievement>(FindAchievement(tables(), groupID, level));
}

RewardType Data_Achievement::GetRewardType(int rewardIndex) const { return RewardAt(rewards(), rewardIndex).type; }

// Returns the row's amount as it is, whereas a quest's amount takes in the faith bonuses.
int Data_Achievement::GetRewardAmount(int rewardIndex) const { return RewardAt(rewards(), rewardIndex).amount; }

SharedList<Data_Faith> Data_Faith::GetGroup(int groupID) { return As<Data_Faith>(FindFaithGroup(tables(), groupID)); }

}  // namespace pomble
