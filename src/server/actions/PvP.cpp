// PvP fights, from matching to trophies.

#include "server/actions/Actions.h"
#include "server/rules/Fights.h"
#include "server/rules/Ladder.h"

namespace pomble::server {
namespace {

constexpr int kWon = 1;
constexpr int kLost = 2;
constexpr std::size_t kLogLines = 20;

bool IsFighting(const PvPState& pvp) { return pvp.Status == static_cast<int>(PvPStatus::Battle); }

// The chosen tribe can have grade 0, since EquipTribe lets the current choice stand without one.
// The collection entry is then looked up with grade 1.
FighterCollectionTransferData& PvPFighter(Player& player) {
  const int tribeID = player.pvp().SelectTribe;
  return CollectionEntry(player, tribeID, std::max(1, TribeGrade(player, tribeID)));
}

void DrawOpponent(Player& player) {
  PvPState& pvp = player.pvp();
  // After a settled fight OpponentID is 0 and LastOpponentID already holds the opponent just
  // fought, so zero must not overwrite it.
  if (pvp.OpponentID != 0) pvp.LastOpponentID = pvp.OpponentID;
  pvp.OpponentID = Ladder(player.world).DrawOpponent(player.uid(), pvp.Trophy, pvp.LastOpponentID);
}

/// The result screen works from the trophies in this reply, so they are the ones that the fight is settled with.
ResUserInfoSetData PresentOpponent(Player& player) {
  PvPState& pvp = player.pvp();
  ResUserInfoSetData reply = DescribePlayer(player, pvp.OpponentID);
  // During a fight the stored name and trophies stay frozen, so asking for the opponent again
  // cannot alter what SettleFight will use.
  if (!IsFighting(pvp)) {
    pvp.OpponentName = reply.userinfoset->name;
    pvp.OpponentTrophy = reply.userinfoset->trophy;
  }
  return reply;
}

/// Applies one side's result and adds it to that side's log.
void Record(Player& player, BattleType side, bool isWin, int change, std::int64_t enemyID,
            const std::string& enemyName) {
  PvPState& pvp = player.pvp();
  Increase(pvp.Trophy, change);
  // Trophies do not go below zero, but the log keeps the full change: 5 trophies and a change of
  // -8 leave 0, with -8 in the log.
  pvp.Trophy = std::max(0, pvp.Trophy);
  // A loss does not lower the tier here. CheckPvPSeasonReward brings it back in line with the
  // trophies after a season.
  pvp.Tier = std::max(pvp.Tier, FindPvPTierByTrophy(player.tables, pvp.Trophy)->TierID);
  pvp.TopTier = std::max(pvp.TopTier, pvp.Tier);
  pvp.TopTrophy = std::max(pvp.TopTrophy, pvp.Trophy);
  if (isWin) Increase(side == BattleType::Attack ? pvp.WinCountAttack : pvp.WinCountDefence);

  auto& log = player.pvpLog();
  // The result is stored as 0 for a win and 1 for a loss. New lines go to the end, so the one
  // dropped below is the oldest.
  log.push_back({player.world.now, enemyID, static_cast<int>(side), isWin ? 0 : 1, change, enemyName});
  if (log.size() > kLogLines) log.erase(log.begin());
}

// Both changes are worked out from the stored trophies of the two sides, with the arguments
// swapped for the defender. The current pvp.Trophy would not do, because the first Record has
// already changed it.
void SettleFight(Player& player, bool isWin) {
  PvPState& pvp = player.pvp();
  Record(player, BattleType::Attack, isWin, TrophyChange(pvp.TrophyAtStart, pvp.OpponentTrophy, isWin), pvp.OpponentID,
         pvp.OpponentName);
  // Lower IDs are bots, which have no account to update.
  if (pvp.OpponentID >= kFirstPlayerID) {
    Player defender(player.world, pvp.OpponentID);
    defender.CatchUp();
    Record(defender, BattleType::Defense, !isWin, TrophyChange(pvp.OpponentTrophy, pvp.TrophyAtStart, !isWin),
           player.uid(), player.user().Name);
    // Dispatch saves only the player who sent the request, so the defender must be saved here.
    defender.Save();
  }

  pvp.Combo = isWin ? pvp.Combo + 1 : 0;
  if (isWin) player.CountForQuests(QuestCompleteType::WinPvp);
  Increase(PvPFighter(player).PlayCountPvP);
  // Clearing the status makes a repeated EndPlayPvP skip the settlement, and clearing the opponent
  // makes the next GetMatchUser draw a new one.
  pvp.Status = static_cast<int>(PvPStatus::None);
  pvp.LastOpponentID = std::exchange(pvp.OpponentID, 0);
}

ResEndPlayPvP Outcome(Player& player) {
  PvPState& pvp = player.pvp();
  ResEndPlayPvP reply;
  reply.currentrank = CurrentRank(player);
  reply.userrecord = player.itemUses();
  if (pvp.PlayCount > 0) {
    reply.updatedFighterCollection = PvPFighter(player);
    // A smaller rank is better, and a TopRank of 0 means that none is recorded yet. The PlayCount
    // test keeps out the 0 that CurrentRank gives to a player without fights.
    if (pvp.TopRank == 0 || reply.currentrank < pvp.TopRank) pvp.TopRank = reply.currentrank;
  }
  return reply;
}

}  // namespace

// The opponent stays the same until it has been fought or paid away.
ResUserInfoSetData GetMatchUser(Player& player, const Request&) {
  if (player.pvp().OpponentID == 0) DrawOpponent(player);
  return PresentOpponent(player);
}

ResUserInfoSetData RefreshMatchUser(Player& player, const Request&) {
  // A swap during a fight would settle it against an opponent who was never fought.
  Require(!IsFighting(player.pvp()));
  player.Pay(RewardType::Coin, FindPvPTier(player.tables, player.pvp().Tier)->RefreshPrice);
  DrawOpponent(player);
  return PresentOpponent(player);
}

ResUserPvPData StartPlayPvP(Player& player, const Request&) {
  PvPState& pvp = player.pvp();
  Require(pvp.OpponentID != 0);
  pvp.TrophyAtStart = pvp.Trophy;
  if (IsFighting(pvp)) return {};  // A repeat of the request.

  Require(pvp.Token > 0, ServerState::NeedToken);
  // Must be tested before the token is taken. With a maximum of 5, going from 5 to 4 sets the
  // date, while going from 4 to 3 leaves it alone.
  if (pvp.Token >= player.Config(ConfigType::PVP_TOKEN_MAX)) pvp.LastPlayDate = player.world.now;
  --pvp.Token;
  pvp.Status = static_cast<int>(PvPStatus::Battle);
  Increase(pvp.PlayCount);
  Increase(pvp.SeasonPlayCount);
  return {};
}

// The opponent's name is the server's own, not the one in the request.
ResEndPlayPvP EndPlayPvP(Player& player, const Request& request) {
  const bool isWin = request.Int("winplayer", kWon, kLost) == kWon;
  Require(player.pvp().PlayCount > 0);
  if (IsFighting(player.pvp())) {
    // The coins depend on the tier, which SettleFight may raise, so they are paid first.
    PayPickedCoins(player, request, CoinsPerBalloon(*FindPvPTier(player.tables, player.pvp().Tier)));
    CountMiracles(player, request, &ItemRecordTransferData::UseCountPvP);
    SettleFight(player, isWin);
  }
  return Outcome(player);
}

ResEndPlayPvP CheckAbandonPvP(Player& player, const Request&) {
  // Leaving a fight counts as a loss. Without a running fight, the call only reports the current
  // state.
  if (IsFighting(player.pvp())) SettleFight(player, false);
  return Outcome(player);
}

ResPvPRewardData BuyPvPToken(Player& player, const Request&) {
  PvPState& pvp = player.pvp();
  // The price depends on the tokens still held, so it is worked out before they are filled up.
  player.Pay(RewardType::Gem, PvPTokenPrice(player.tables, pvp.Token));
  pvp.Token = std::max(pvp.Token, player.Config(ConfigType::PVP_TOKEN_MAX));
  return {};
}

// The tribe that an account starts with stays allowed, liked or not, for as long as it is the chosen one.
ResPvPRewardData EquipTribe(Player& player, const Request& request) {
  const int tribeID = Found(player.tables.tribe.Find(request.Int("tribeId")))->TribeID;
  Require(tribeID == player.pvp().SelectTribe || TribeGrade(player, tribeID) > 0);
  player.pvp().SelectTribe = tribeID;
  return {};
}

}  // namespace pomble::server
