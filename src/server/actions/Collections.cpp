// The rewards for a whole family of totems and for a whole tribe.

#include "server/actions/Actions.h"
#include "server/rules/Fights.h"
#include "server/rules/Leagues.h"

namespace pomble::server {

// A totem that has been sold still counts.
ResRewardTotemCollectionData RewardTotemCollection(Player& player, const Request& request) {
  ResRewardTotemCollectionData reply;
  reply.category = request.Int("category");
  const auto kinds = player.tables.totem.Where([&](const TotemRow& kind) { return kind.Category == reply.category; });
  // A set of kinds, so several totems of one kind count once.
  std::set<int> everOwned;
  for (const auto& totem : player.AllTotems()) everOwned.insert(totem.TotemID);
  // all_of is true for an empty list, so without the first check a category that has no totems
  // would earn the reward.
  Require(!kinds.empty() &&
          std::ranges::all_of(kinds, [&](const auto& kind) { return everOwned.contains(kind->TotemID); }));

  // A reference into the player's records, so setting Rewarded below is what blocks a second
  // claim.
  auto& family = EnsureRecord(player.totemFamilies(), &UserTotemCollectionRecord::Category, reply.category);
  Require(!family.Rewarded, ServerState::AlreadyRewarded);
  family.Rewarded = true;
  player.Give(RewardType::Gem, player.Config(ConfigType::TOTEM_COLLECTION_COMPLETE_REWARD));
  return reply;
}

ResRewardFighterCollectionData RewardFighterCollection(Player& player, const Request& request) {
  ResRewardFighterCollectionData reply;
  reply.tribeID = request.Int("tribeID");
  // Every grade of the tribe must be collected and not yet rewarded. Flags are set along the way:
  // if grade 3 is refused, the marks on 1 and 2 go with the rollback.
  for (int grade = 1; grade <= kStagesPerArea; ++grade) {
    auto& fighter = CollectionEntry(player, reply.tribeID, grade);
    Require(fighter.Collected);
    Require(!fighter.Rewarded, ServerState::AlreadyRewarded);
    fighter.Rewarded = true;
  }
  // Outside the loop, because the gems are paid once for the tribe, not for each grade.
  player.Give(RewardType::Gem, player.Config(ConfigType::FIGHTER_COLLECTION_COMPLETE_REWARD));
  return reply;
}

}  // namespace pomble::server
