/*
 * Checks fights between players: finding an opponent, settling results, tokens, rankings, tiers
 * and the end of a season. A fight runs from getmatchuser through startplaypvp to endplaypvp, and
 * the server holds its state between these calls. Opponents are other accounts or bots from the
 * tables, told apart by uid, with bots below 1000. The tests move `now` to refill tokens or end a
 * season, and Edit sets trophies and tiers directly.
 */
#include "server/ServerTest.h"

namespace pomble::server {
namespace {

class PvP : public ServerTest {
 protected:
  // Plays one whole fight and returns its settlement. It spends a token, so it needs one to be
  // left.
  ResEndPlayPvP Duel(bool isWin) {
    client.Send("getmatchuser");
    EXPECT_EQ(client.Try("startplaypvp"), Success);
    return client.Send<ResEndPlayPvP>("endplaypvp", EndPvPParams(isWin));
  }

  // Goes through State and therefore logs in again, so the record is the one the server holds now.
  UserPvPRecord Record() { return *State().userpvpdata; }
  ResUserInfoSetData Match(const char* action = "getmatchuser") { return client.Send<ResUserInfoSetData>(action); }
};

TEST_F(PvP, ALonePlayerMeetsAWholeBotThatStaysUntilPaidAway) {
  Start(Profile::PastTutorial);
  // No opponent has been matched yet, so there is nobody to fight.
  ExpectRefused(WrongRequest, "startplaypvp");
  const auto bot = Match();
  EXPECT_LT(bot.otheruid, 1000);
  EXPECT_NE(bot.userinfoset->name, "");
  EXPECT_GE(bot.userinfoset->miracleLevel1, 1);
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(bot.totemdata->empty());
  for (const auto& totem : *bot.totemdata) {
    // Each totem has to sit in a deck place of its own type, as the totem table gives it.
    EXPECT_EQ(bot.totemdeck->GetTotemType(totem.ID), tables().totem.Find(totem.TotemID)->totemType());
  }
  // Asking again returns the same opponent. Only the paid refresh below brings another, at the
  // RefreshPrice of the first tier.
  EXPECT_EQ(Match().otheruid, bot.otheruid);

  const int coins = User().Coin;
  const auto next = Match("refreshmatchuser");
  EXPECT_NE(next.otheruid, bot.otheruid);
  EXPECT_EQ(coins - next.userdata->Coin, tables().pvptier.first()->RefreshPrice);
  // A loss leaves the trophies at 0 and does not take them below.
  EXPECT_EQ(Duel(false).userpvpdata->Trophy, 0);
}

TEST_F(PvP, AccountsMeetEachOtherFirstAndBothSidesAreSettledOnce) {
  Start(Profile::Veteran);
  TestClient defender = NewClient();
  const int trophies = defender.Login("defender").userpvpdata->Trophy;
  const auto match = Match();
  ASSERT_EQ(match.otheruid, defender.uid);
  // Fifteen totems fill all five floors of a deck with three each.
  EXPECT_EQ(match.totemdata->size(), 15u);

  // The defender's starting trophies serve for the attacker too, because both accounts begin with
  // the same number. The win moves 20: the attacker gains them and the defender loses them.
  EXPECT_EQ(Duel(true).userpvpdata->Trophy, trophies + 20);
  // Reporting the same fight again returns the settled result and adds no second 20.
  EXPECT_EQ(client.Send<ResEndPlayPvP>("endplaypvp", EndPvPParams(true)).userpvpdata->Trophy, trophies + 20);
  const auto theirs = defender.Login("defender");
  EXPECT_EQ(theirs.userpvpdata->Trophy, trophies - 20);
  EXPECT_EQ(theirs.userpvpdata->Tier, Record().Tier) << "a tier never drops";

  const auto log = *defender.Send<ResRankData>("getranklist", {{"country", 0}}).userpvpresult;
  // Checks the size before log[0] is read, and that the fight was logged once in spite of the
  // second report.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(std::tuple(log[0].EnemyUserID, log[0].BattleType, log[0].BattleResult, log[0].ChangeTrophy),
            std::tuple(client.uid, 1, 1, -20));
  // The one other account was just fought, so the next opponent has to be a bot.
  EXPECT_LT(Match().otheruid, 1000) << "nobody is met twice running";
}

TEST_F(PvP, AnAbandonedFightIsALoss) {
  Start(Profile::Veteran);
  const UserPvPRecord before = Record();
  Match();
  client.Send("startplaypvp");
  // Starting again while a fight is open costs nothing more: two starts take one token in all.
  EXPECT_EQ(client.Send<ResUserPvPData>("startplaypvp").userpvpdata->Token, before.Token - 1);
  // The opponent cannot be exchanged once the fight has begun, and the open fight survives the new
  // login that Record makes.
  ExpectRefused(WrongRequest, "refreshmatchuser");
  EXPECT_EQ(Record().Status, 1);
  // Settles the open fight as lost, which frees the status and takes trophies.
  const auto after = *client.Send<ResEndPlayPvP>("checkabandonpvp").userpvpdata;
  EXPECT_EQ(after.Status, 0);
  EXPECT_LT(after.Trophy, before.Trophy);
}

TEST_F(PvP, TokensRunOutRefillInPhaseAndCanBeBought) {
  Start(Profile::Veteran);
  const int most = Config(ConfigType::PVP_TOKEN_MAX);
  const std::chrono::minutes period(Config(ConfigType::PVP_TOKEN_ADD_TIME));
  now += 10 * period + 1min;  // Time spent with full tokens earns nothing.
  // The clock stands still during these fights, so no token comes back while they are spent.
  for (int i = 0; i < most; ++i) Duel(true);
  Match();
  ExpectRefused(NeedToken, "startplaypvp");

  // Reading the record one second early grants the first token but must not restart the wait. The
  // second token is still due at exactly two periods after the tokens were spent.
  now += 2 * period - 1s;
  EXPECT_EQ(Record().Token, 1);
  now += 1s;
  EXPECT_EQ(Record().Token, 2);
  const int gems = User().Gem;
  const auto bought = client.Send<ResPvPRewardData>("buypvptoken");
  EXPECT_EQ(bought.userpvpdata->Token, most);
  // The purchase fills the tokens up to the maximum and charges for the missing ones alone: with 2
  // in hand, that is the maximum less 2.
  EXPECT_EQ(gems - bought.userdata->Gem, (most - 2) * Config(ConfigType::PVP_TOKEN_PRICE));
}

TEST_F(PvP, RankingsAgreeWithEachOther) {
  Start(Profile::Veteran);
  NewClient().Login("equal");
  const auto around = client.Send<ResRankData>("getarounduserlist", {{"country", 0}});
  auto lines = *around.ranklist;
  EXPECT_EQ(FindRecord(lines, &RankRecord::uid, client.uid)->rank, around.currentrank);
  // The second account has the next uid and equal trophies. A tie goes to the lower uid, so it
  // stands one rank below the client.
  EXPECT_EQ(FindRecord(lines, &RankRecord::uid, client.uid + 1)->rank, around.currentrank + 1);
  EXPECT_TRUE(std::ranges::is_sorted(lines, std::greater(), &RankRecord::trophy));

  // Puts the client far above everyone else, so it must lead its own country's list and be absent
  // from the top of country 1.
  Edit([](Player& player) { player.pvp().Trophy = 1'000'000; });
  const auto home = client.Send<ResRankData>("getranklist", {{"country", 2}});
  EXPECT_EQ(home.country, 2);
  EXPECT_EQ(home.toprank->uid, client.uid);
  EXPECT_NE(client.Send<ResRankData>("getranklist", {{"country", 1}}).toprank->uid, client.uid);
  ExpectRefused(UserDataNotFound, "getuserinfosetdata", {{"otheruid", 5000}});
}

// Ranks are counted in bands of trophies, so the table puts lines on both sides of band edges and on equal trophies.
TEST_F(PvP, RanksCountEveryLineAboveThroughSeasonsAndRestarts) {
  // What the test's own ranking needs to know of one account or bot.
  struct Line {
    std::int64_t uid;
    int trophy, country;
  };
  const std::vector<std::pair<int, int>> kAccounts = {{0, 1},   {63, 2},  {64, 2},  {64, 2},   {65, 3},
                                                      {127, 1}, {128, 2}, {129, 3}, {2000, 2}, {5000, 2}};
  Start(Profile::Veteran);
  std::vector<TestClient> clients;
  std::vector<Line> accounts;
  for (const auto& [trophy, country] : kAccounts) {
    // The reference holds until the next emplace_back, which is why it is used within this round
    // only.
    TestClient& other = clients.emplace_back(NewClient());
    other.Login(fmt::format("ranked-{}", clients.size()));
    server->Edit(other.uid, [&](Player& player) {
      player.pvp().Trophy = trophy;
      player.user().Country = country;
    });
    accounts.push_back({other.uid, trophy, country});
  }
  // The client joins both lists at the end, which keeps clients[i] and accounts[i] the same
  // player.
  accounts.push_back({client.uid, State().userpvpdata->Trophy, static_cast<int>(Country::US)});
  clients.push_back(client);

  // Works out each rank by plain counting and compares it with the server's answer, for the whole
  // world and for the player's country.
  const auto expectRanks = [&](const char* when) {
    std::vector<Line> lines = accounts;
    // Bots take part in the rankings too. Their country follows from their id: bot 7 belongs to
    // country 7 % 5 + 1 = 3.
    for (const auto& bot : tables().pvpghost) lines.push_back({bot->GhostID, bot->Trophy, bot->GhostID % 5 + 1});
    for (std::size_t i = 0; i < accounts.size(); ++i) {
      const Line& me = accounts[i];
      // A rank is one more than the number of lines above. Of the two accounts with 64 trophies,
      // the one with the lower uid is above the other, so their ranks differ by at least one.
      const auto rankAmong = [&](bool sameCountry) {
        return 1 + std::ranges::count_if(lines, [&](const Line& line) {
                 const bool above = line.trophy > me.trophy || (line.trophy == me.trophy && line.uid < me.uid);
                 return above && line.uid != me.uid && (!sameCountry || line.country == me.country);
               });
      };
      auto around = clients[i].Send<ResRankData>("getarounduserlist", {{"country", me.country}});
      ASSERT_EQ(around.resultCode, Success);
      // currentrank is the rank in the world even though the request names a country; the ranks
      // inside the list count that country alone.
      EXPECT_EQ(around.currentrank, rankAmong(false)) << when << ", trophies " << me.trophy;
      const RankRecord* own = FindRecord(*around.ranklist, &RankRecord::uid, me.uid);
      ASSERT_TRUE(own) << when << ", trophies " << me.trophy;
      EXPECT_EQ(own->rank, rankAmong(true)) << when << ", trophies " << me.trophy;
    }
  };
  expectRanks("at first");

  now = *client.Send<ResRankData>("getranklist", {{"country", 0}}).pvpseasontime;
  // Applies the season's cut to the expectation: trophies above the reset value fall to it, and
  // lower ones stay. This creates many ties, which the uid must decide.
  for (Line& line : accounts) line.trophy = std::min(line.trophy, Config(ConfigType::PVP_RESET_TROPHY));
  expectRanks("after the season's cut");

  // The old server has to be gone before a new one opens the same folder. The ranks must then come
  // out of the stored data, and the clients' sessions must still be accepted.
  server.reset();
  server.emplace(options);
  expectRanks("after a restart");
}

TEST_F(PvP, TierRewardsArePaidOneAtATime) {
  Start(Profile::New);
  const int gems = User().Gem;
  Edit([](Player& player) { player.pvp().Tier = 3; });
  // The jump from tier 1 to 3 owes two rewards. Two calls pay one each, for tiers 2 and 3, and the
  // third finds nothing left.
  for (const ServerState code : {PvPTierUpReward, PvPTierUpReward, Success})
    EXPECT_EQ(client.Try("checkpvptierupreward"), code);
  EXPECT_EQ(User().Gem - gems,
            tables().pvptier.Find(2)->TierUpRewardValue + tables().pvptier.Find(3)->TierUpRewardValue);
  ExpectRefused(WrongRequest, "equiptribe", {{"tribeId", 2}});
}

TEST_F(PvP, ASeasonsEndPaysOnceCutsTrophiesAndHonoursTheWinner) {
  Start(Profile::Veteran);
  TestClient idle = NewClient();
  idle.Login("idle");
  // An account without a fight in the season gets no season reward, as its plain Success below
  // shows.
  server->Edit(idle.uid, [](Player& player) { player.pvp().SeasonPlayCount = 0; });
  const auto top = tables().pvptier.last();
  Edit([&](Player& player) {
    player.pvp().Trophy = 1'000'000;
    player.pvp().Tier = top->TierID;
  });
  // Success means that nothing is due while the season still runs.
  EXPECT_EQ(client.Try("checkpvpseasonreward"), Success);

  now = *State().pvpseasontime;
  const int reset = Config(ConfigType::PVP_RESET_TROPHY);
  // The new season counts with cut trophies, so the client's million no longer puts it on top,
  // although it has not yet collected its reward.
  EXPECT_NE(idle.Send<ResRankData>("getranklist", {{"country", 0}}).toprank->uid, client.uid);
  EXPECT_EQ(idle.Try("checkpvpseasonreward"), Success);
  const ResLoginData login = State();
  EXPECT_GT(login.pvpseasontime, now);
  EXPECT_EQ(login.userpvpdata->Tier, top->TierID) << "the reward dialog shows the tier that the client holds";

  const auto reward = client.Send<ResPvPRewardData>("checkpvpseasonreward");
  EXPECT_EQ(reward.resultCode, PvPSeasonReward);
  EXPECT_EQ(reward.userdata->Gem - login.userdata->Gem, top->SeasonRewardValue);
  EXPECT_EQ(reward.userpvpdata->Trophy, reset);
  // Collecting is the moment when the tier falls to the one that fits the cut trophies.
  EXPECT_EQ(reward.userpvpdata->Tier, FindPvPTierByTrophy(tables(), reset)->TierID);
  const HallOfFameRecord winner = reward.halloffame->at(0);
  EXPECT_EQ(std::tuple(winner.season, winner.uid, winner.globalwinner), std::tuple(1, client.uid, 1));
  // The reward has been paid, so asking again finds nothing due.
  EXPECT_EQ(client.Try("checkpvpseasonreward"), Success);
}

}  // namespace
}  // namespace pomble::server
