// The PvP rankings, other players' profiles, and the rewards of tiers and seasons.

#include "server/actions/Actions.h"
#include "server/rules/Fights.h"
#include "server/rules/Ladder.h"

namespace pomble::server {
namespace {

// Lets a loop over the slots reach the numbered fields: slot 0 is miracleLevel1. It needs at least
// as many entries as UserMiracleDeckRecord::kSlots, since both loops index it up to there.
constexpr std::array kMiracleLevels = {&UserInfoSetData::miracleLevel1, &UserInfoSetData::miracleLevel2,
                                       &UserInfoSetData::miracleLevel3, &UserInfoSetData::miracleLevel4,
                                       &UserInfoSetData::miracleLevel5};

// Expects the optional parts of the reply to be filled and info.uid to be set, as DescribePlayer
// does. A bot has no account, so its level is derived from its followers and its rank from the
// trophies in its row.
void DescribeBot(Player& viewer, const PvPGhostRow& bot, ResUserInfoSetData& reply) {
  UserInfoSetData& info = *reply.userinfoset;
  NameBot(viewer.tables, info, viewer.language());
  info.follower = BotFollowers(bot);
  info.level = LevelForFollowers(viewer.tables, 1, info.follower);
  info.rank = Ladder(viewer.world).Rank(info.uid, bot.Trophy);
  info.tier = bot.Tier;
  info.trophy = bot.Trophy;
  info.selectTribeID = bot.SelectTribeID;
  info.selectTribeGrade = bot.SelectTribeGrade;

  reply.totemdata = MakeGhostTotems(viewer.tables, bot.TotemDeckID);
  for (int slot = 0; slot < UserTotemDeckRecord::kSlots; ++slot) {
    // A slot is set only if its totem was really made, so the deck does not refer to a totem
    // missing from the reply.
    if (FindRecord(*reply.totemdata, &UserTotemRecord::ID, GhostTotemID(slot)))
      reply.totemdeck->Set(slot, GhostTotemID(slot));
  }
  const auto miracles = viewer.tables.ghostitem.Find(bot.ItemDeckID);
  for (int slot = 0; slot < UserMiracleDeckRecord::kSlots; ++slot) {
    reply.miracledeck->Set(slot, miracles->GetItemID(slot));
    info.*kMiracleLevels[slot] = miracles->GetItemLevel(slot);
  }
}

void DescribeAccount(Player& player, ResUserInfoSetData& reply) {
  UserInfoSetData& info = *reply.userinfoset;
  info.name = player.user().Name;
  info.comment = player.user().Comment;
  info.follower = player.user().Follower;
  info.level = player.user().Level;
  info.rank = CurrentRank(player);
  info.tier = player.pvp().Tier;
  info.trophy = player.pvp().Trophy;
  info.selectTribeID = player.pvp().SelectTribe;
  info.selectTribeGrade = std::max(1, TribeGrade(player, info.selectTribeID));

  reply.totemdeck = player.totemDeck();
  for (const auto id : player.totemDeck().slots()) {
    // Deck slots without a matching totem add nothing, so totemdata can be shorter than the deck.
    if (const auto totem = player.FindTotem(id)) reply.totemdata->push_back(*totem);
  }
  reply.miracledeck = player.miracleDeck();
  for (int slot = 0; slot < UserMiracleDeckRecord::kSlots; ++slot) {
    const auto* item = FindRecord(player.items(), &UserItemRecord::ItemID, player.miracleDeck()[slot]);
    // A slot without an item record is shown with level 0.
    info.*kMiracleLevels[slot] = item ? item->Level : 0;
  }
}

int RequestedCountry(const Request& request) { return request.Int("country", 0, static_cast<int>(Country::CHT)); }

ResRankData Ranking(Player& player, int country, int firstRank, int count) {
  Ladder ladder(player.world);
  ResRankData reply;
  reply.country = country;
  reply.ranklist = ladder.Lines(country, firstRank, count, player.language());
  // Fetched separately, because the requested page may start far below first place. The loop runs
  // at most once for the single line asked for, and leaves toprank unset if the ladder has none.
  for (const auto& best : ladder.Lines(country, 1, 1, player.language())) reply.toprank = best;
  reply.currentrank = CurrentRank(player);
  reply.pvpseasontime = player.world.seasonEnd;

  const DateTime oldest = player.world.now - std::chrono::hours(player.Config(ConfigType::PVP_LOG_SAVE_TIME));
  // Old lines are removed from the player's own log before it is copied, so the cleanup is kept by
  // the later save. A line exactly as old as the limit stays.
  std::erase_if(player.pvpLog(), [&](const UserPvPResultRecord& line) { return line.BattleDate < oldest; });
  reply.userpvpresult = player.pvpLog();
  return reply;
}

}  // namespace

// Fills all optional parts first, because both describing functions write through them without a
// check. The ID then decides between a bot from the pvpghost table and a real account.
ResUserInfoSetData DescribePlayer(Player& viewer, std::int64_t uid) {
  ResUserInfoSetData reply;
  reply.otheruid = uid;
  reply.userinfoset = UserInfoSetData{.uid = uid};
  reply.totemdata.emplace();
  reply.totemdeck.emplace();
  reply.miracledeck.emplace();
  if (uid < kFirstPlayerID) {
    DescribeBot(viewer, *Found(viewer.tables.pvpghost.Find(static_cast<int>(uid)), ServerState::UserDataNotFound),
                reply);
  } else {
    // Tested before a Player is built for an ID that may come straight from a request.
    Require(Account::Exists(viewer.world.database, uid), ServerState::UserDataNotFound);
    Player other(viewer.world, uid);
    // Brings the other player up to date for this reply. Nothing here calls Save on that object.
    other.CatchUp();
    DescribeAccount(other, reply);
  }
  return reply;
}

int CurrentRank(Player& player) {
  // Rank 0 stands for a player who has not fought yet. Outcome relies on this when it updates the
  // best rank.
  return player.pvp().PlayCount > 0 ? Ladder(player.world).Rank(player.uid(), player.pvp().Trophy) : 0;
}

ResRankData GetRankList(Player& player, const Request& request) {
  return Ranking(player, RequestedCountry(request), 1, player.Config(ConfigType::RANK_TOP));
}

ResRankData GetAroundUserList(Player& player, const Request& request) {
  const int country = RequestedCountry(request);
  const int count = player.Config(ConfigType::PVP_RANK_MAX);
  const int rank = Ladder(player.world).Rank(player.uid(), player.pvp().Trophy, country);
  // Puts the player near the middle of the page. With a count of 50, rank 100 starts the page at
  // 75, while rank 10 would give -15 and starts it at 1.
  return Ranking(player, country, std::max(1, rank - count / 2), count);
}

ResUserInfoSetData GetUserInfoSetData(Player& player, const Request& request) {
  return DescribePlayer(player, request.Id("otheruid"));
}

// One tier at a time: the client shows each reward and then asks again.
ResPvPRewardData CheckPvPTierUpReward(Player& player, const Request&) {
  PvPState& pvp = player.pvp();
  ResPvPRewardData reply;
  if (pvp.RewardProgress < pvp.Tier) {
    // The increment records the claim and selects the row in one step. With progress 3 and tier 5,
    // the first call pays for tier 4, the second for tier 5, and the third pays nothing.
    player.Give(RewardType::Gem, FindPvPTier(player.tables, ++pvp.RewardProgress)->TierUpRewardValue);
    reply.resultCode = ServerState::PvPTierUpReward;
  }
  return reply;
}

ResPvPRewardData CheckPvPSeasonReward(Player& player, const Request&) {
  PvPState& pvp = player.pvp();
  ResPvPRewardData reply;
  reply.halloffame = Ladder(player.world).HallOfFame(player.language());
  // The exchange clears the flag as it is read, so a repeated request pays nothing more.
  if (std::exchange(pvp.SeasonRewardDue, false)) {
    player.Give(RewardType::Gem, FindPvPTier(player.tables, pvp.Tier)->SeasonRewardValue);
    reply.resultCode = ServerState::PvPSeasonReward;
  }
  // Must follow the reward, which is paid by the tier held until now. A player in tier 6 whose
  // trophies are worth tier 4 is paid for 6 and then moved to 4. RewardProgress is left as it is,
  // so climbing back through tiers already rewarded pays no second tier-up reward.
  if (std::exchange(pvp.SeasonEnded, false)) pvp.Tier = FindPvPTierByTrophy(player.tables, pvp.Trophy)->TierID;
  return reply;
}

}  // namespace pomble::server
