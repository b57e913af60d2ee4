// The rewards of quests and achievements, and the statues that their faith tokens buy.

#include "server/actions/Actions.h"
#include "server/rules/Progress.h"

namespace pomble::server {

ResGetQuestData GetAllQuest(Player& player, const Request&) {
  ResGetQuestData reply;
  reply.userquest = player.questBook().quests;
  return reply;
}

// Both claims refuse a repeat together with the record, which a client that lost the first reply still shows as open.
ResRewardQuestData GetQuestReward(Player& player, const Request& request) {
  const auto row = Found(player.tables.quest.Find(request.Int("rewardquestid")));
  UserQuestRecord* quest = FindRecord(player.questBook().quests, &UserQuestRecord::QuestID, row->QuestID);
  ResRewardQuestData reply;
  if (Found(quest, ServerState::QuestNotCleared)->QuestStatus == UserQuestStatus::Rewarded) {
    reply.resultCode = ServerState::QuestNotCleared;
  } else {
    Require(quest->QuestStatus == UserQuestStatus::Clear, ServerState::QuestNotCleared);
    quest->QuestStatus = UserQuestStatus::Rewarded;
    for (const RewardSlot reward : row->rewards()) player.Give(reward.type, QuestRewardAmount(reward, player.faith()));
  }
  reply.clearedQuest = *quest;
  return reply;
}

ResRewardAchievementData GetAchievementReward(Player& player, const Request& request) {
  const auto row = Found(player.tables.achievement.Find(request.Int("rewardAchievementID")));
  auto& chain = EnsureRecord(player.achievements(), &UserAchievementRecord::AchievementGroupID, row->GroupID);
  ResRewardAchievementData reply;
  if (row->Level <= chain.RewardedLevel) {
    reply.resultCode = ServerState::AchievementNotCleared;
  } else {
    Require(row->Level == chain.RewardedLevel + 1 && row->Level <= chain.ClearedLevel,
            ServerState::AchievementNotCleared);
    chain.RewardedLevel = row->Level;
    for (const RewardSlot reward : row->rewards()) player.Give(reward.type, reward.amount);
    UpdateProgress(player);  // Sets the chain's status. Every chain has its record by now, so `chain` stays put.
  }
  reply.clearedAchievement = chain;
  return reply;
}

ResBuyFaithPartData BuyFaith(Player& player, const Request& request) {
  const int statueID = request.Int("faithGroupID");
  const auto part = static_cast<FaithPart>(request.Int("faithPart"));
  const auto row = Found(player.tables.faith.FindIf(
      [&](const FaithRow& faith) { return faith.GroupID == statueID && faith.Parts == part; }));
  UserFaithRecord& statue = EnsureRecord(player.statues(), &UserFaithRecord::FaithGroupID, statueID);
  Require(!statue.HasPart(part));

  player.Pay(RewardType::FaithToken, row->RequireFaithToken);
  statue.UserID = player.uid();
  statue.AddPart(part);
  ResBuyFaithPartData reply;
  reply.newUserFaith = statue;
  return reply;
}

}  // namespace pomble::server
