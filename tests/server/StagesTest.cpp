/*
 * Checks what fights cost and pay, which fights may be started, and how leagues, rests and levels
 * move on. The expected amounts are computed from the same tables that the server uses, so a
 * change of balance in the tables need not break a test. A fight is a startplay followed by an
 * endplay; tests that care about a repeated or abandoned fight send these requests themselves, and
 * the others use Fight.
 */
#include "server/ServerTest.h"

namespace pomble::server {
namespace {

using Stages = ServerTest;

int Materials(const UserInfoRecord& user) { return user.Mat1 + user.Mat2 + user.Mat3 + user.Mat4; }

TEST_F(Stages, AWinPaysOnceWithFaithAndTheBestSetOfEachKind) {
  Start(Profile::Veteran);
  std::map<TotemSetEffect, float> bonus;
  Edit([&](Player& player) {
    // Clears the deck so that no other set adds to the bonuses computed here.
    player.totemDeck() = {};
    int floor = 0;
    for (const auto& set : tables().totemset) {
      // Relies on the order of the enumeration, with the wanted effects lying between BonusCoin
      // and BonusFollower, and fills at most five floors.
      if (set->setEffect() < TotemSetEffect::BonusCoin || set->setEffect() > TotemSetEffect::BonusFollower ||
          floor == 5)
        continue;
      // Sets of one kind do not add up: with 0.1 and 0.2 in the deck, the expected bonus is 0.2. A
      // kind without a set starts at zero.
      bonus[set->setEffect()] = std::max(bonus[set->setEffect()], set->SetEffectValue);
      int part = 0;
      for (const auto& totem : GiveTotemSet(player, set->Category, set->Grade))
        player.totemDeck().Set(floor, part++, totem.ID);
      ++floor;
    }
  });
  const auto faith = tables().faith.FindIf(
      [](const FaithRow& row) { return row.EffectType == FaithEffect::IncreaseWinFollowerPercentage; });
  client.Send("buyfaith", {{"faithGroupID", faith->GroupID}, {"faithPart", static_cast<int>(faith->Parts)}});

  // Taken after the faith is bought, so the differences below come from the fight alone.
  const UserInfoRecord before = User();
  const auto stage = *client.Send<ResStartPlayData>("startplay", StartParams(1, 3)).stagedata;
  const auto league = tables().league.Find(stage.LeagueID);
  const auto first = client.SendRaw("endplay", EndParams(1, 3, 1, 7));
  const auto after = FromJson<UserInfoRecord>(first["userdata"]);

  // Faith and set bonus are added, not multiplied: 20 percent and 0.5 give 1.7, not 1.8. The casts
  // below then cut off fractions.
  const float followerFactor = (faith->EffectAmount + 100) / 100.0f + bonus[TotemSetEffect::BonusFollower];
  EXPECT_EQ(after.Follower - before.Follower, static_cast<int>(followerFactor * league->WinReward));
  EXPECT_EQ(after.Coin - before.Coin, static_cast<int>((1 + bonus[TotemSetEffect::BonusCoin]) * 7));
  // The stage names the kind of material, which selects the amount in the league's row.
  EXPECT_EQ(Materials(after) - Materials(before), static_cast<int>((1 + bonus[TotemSetEffect::BonusMat]) *
                                                                   (*league)[static_cast<RewardType>(stage.MatType1)]));
  // The report that EndParams builds says that item 7 was used twice.
  EXPECT_EQ(after.TotalMiracleUse, 2);

  // Sending the same report again must give the same result. Equal user data shows that nothing
  // was paid a second time.
  const auto repeat = client.SendRaw("endplay", EndParams(1, 3, 1, 7));
  for (const char* member : {"resultCode", "userdata", "stagedata", "userrecord", "updatedFighterCollection"}) {
    EXPECT_EQ(repeat[member], first[member]) << member;
  }
}

TEST_F(Stages, PickedCoinsAreCappedAtTenBalloons) {
  Start(Profile::PastTutorial);
  const int coins = User().Coin;
  // Picked coins are paid even for a lost fight, up to ten times the league's Coin: with a Coin of
  // 30, a report of a million pays 300.
  EXPECT_EQ(Fight(1, 1, false, false, 1'000'000).userdata->Coin, coins + 10 * tables().league.Find(2)->Coin);
}

TEST_F(Stages, ALossOrAnAbandonedFightCostsThePenaltyOnceButNeverTheLevel) {
  Start(Profile::PastTutorial);
  const int penalty = tables().league.Find(2)->LosePenalty;
  // The follower total in the row of level 1 is where level 2 begins, which is the floor that a
  // player of level 2 cannot fall below.
  const int levelStart = tables().userlevel.Find(1)->TotalFollower;
  // Leaves room for two full penalties and one follower more. With a start of 100 and a penalty of
  // 10 the count goes from 121 to 111, then 101, and the last loss stops at 100 instead of 91.
  Edit([&](Player& player) { player.user().Follower = levelStart + 2 * penalty + 1; });

  EXPECT_EQ(Fight(1, 1, false).userdata->Follower, levelStart + penalty + 1);
  // The second start for the same stage must not add a penalty of its own; the abandoned fight
  // costs one in total once it is settled.
  client.Send("startplay", StartParams(1, 1));
  client.Send("startplay", StartParams(1, 1));
  EXPECT_EQ(State().leaguedata->front().leagueStatus(), LeagueStatus::Playing);
  const auto settled = client.Send<ResUserLeagueData>("updatefighterinfo", {{"areaid", 1}, {"stageid", 1}});
  EXPECT_EQ(settled.stagedata->leagueStatus(), LeagueStatus::Ready);
  EXPECT_EQ(User().Follower, levelStart + 1);
  // The settled fight is over, so a late report finds nothing to end.
  ExpectRefused(WrongRequest, "endplay", EndParams(1, 1));

  const ResEndPlayData last = Fight(1, 1, false);
  EXPECT_EQ(last.userdata->Follower, levelStart);
  EXPECT_EQ(last.userdata->Level, 2);
}

TEST_F(Stages, FightsThatAreNotOnOfferAreRefused) {
  Start(Profile::New);
  ExpectRefused(WrongRequest, "endplay", EndParams(1, 1));
  ExpectRefused(WrongRequest, "startplay", StartParams(1, 2));
  ExpectRefused(WrongRequest, "startplay", StartParams(2, 1));
  ExpectRefused(WrongRequest, "startplay", StartParams(1, 1, true));

  // Rules out a low level as the reason for the refusals below, which each change one value of the
  // request.
  Edit([](Player& player) { player.user().Level = 10; });
  Params rivalsFighter = StartParams(1, 1, true);
  rivalsFighter.at("selectfighter") = tables().league.first()->TierUpFighterCount;
  ExpectRefused(WrongRequest, "startplay", rivalsFighter);
  Params foreignTribe = StartParams(1, 1);
  foreignTribe.at("tribeId") = tables().tribe.Highest(&TribeRow::Area)->TribeID;
  ExpectRefused(WrongRequest, "startplay", foreignTribe);
}

TEST_F(Stages, TierUpsLeadThroughEveryLeague) {
  Start(Profile::New);
  // All followers are given at the start, so the wins on the way are not needed to reach a level.
  Edit([&](Player& player) { player.Give(RewardType::Follower, tables().userlevel.last()->TotalFollower); });
  for (const auto& league : tables().league) {
    SCOPED_TRACE(league->LeagueID);
    const bool isMaster = league->Grade == 4;
    // Grade 4 has no tier-up. It is fought as a normal stage with its own number of fighters, and
    // winning it leaves the league as it is.
    const int places = isMaster ? league->FighterCount : league->TierUpFighterCount;
    const auto start =
        client.Send<ResStartPlayData>("startplay", StartParams(league->AreaID, league->Grade, !isMaster));
    // Each league is reached by winning the one before, so going on after a failure would only
    // repeat it.
    ASSERT_EQ(start.resultCode, Success);
    EXPECT_EQ(start.stagedata->LeagueID, league->LeagueID);
    EXPECT_EQ(start.stagedata->EnermyFighter, places);
    EXPECT_GE(start.stagedata->fighterCount(), places);

    const auto end = client.Send<ResEndPlayData>("endplay", EndParams(league->AreaID, league->Grade));
    EXPECT_TRUE(end.updatedFighterCollection->Collected);
    const int reached = isMaster ? league->LeagueID : league->LeagueID + 1;
    EXPECT_EQ(end.areadata->at(league->AreaID - 1).LeagueID, reached);
    // Another area opens with every tenth league: reaching 9 gives one area, 10 gives two, and
    // from 40 on there are five.
    EXPECT_EQ(std::ssize(*end.areadata), std::min(5, reached / 10 + 1));
  }
  EXPECT_EQ(State().leaguedata->front().LeagueID, 3) << "a passed stage stays at its last level";
}

TEST_F(Stages, AWonStageRestsUnlessItIsTheFurthestAndCoinsEndTheRest) {
  Start(Profile::Veteran);
  // Two wins in a row without moving the clock show that the furthest stage does not rest. In area
  // 2 a loss leaves the stage open, and the win after it closes it.
  Fight(5, 3, true);
  Fight(5, 3, true);
  Fight(2, 4, false);
  Fight(2, 4, true);
  ExpectRefused(WrongRequest, "startplay", StartParams(2, 4));

  // Leaves 61 seconds of rest, which is charged as two started minutes.
  now += std::chrono::seconds(tables().area.Find(2)->AreaMasterTime - 61);
  const int coins = User().Coin;
  const auto skip = client.Send<ResEndPlayData>("resetstagetime", {{"areaid", 2}, {"stageid", 4}});
  EXPECT_EQ(coins - skip.userdata->Coin, Config(ConfigType::STAGE_COIN_PER_TIME) * 2 * 2) << "two minutes in area 2";
  EXPECT_EQ(skip.areadata->size(), 5u);
  EXPECT_EQ(client.Try("startplay", StartParams(2, 4)), Success);
}

TEST_F(Stages, EveryLevelGainedPaysItsReward) {
  Start(Profile::New);
  UserInfoRecord expected = User();
  for (const int level : {2, 3, 4}) {
    const auto row = tables().userlevel.Find(level);
    expected.*UserInfoRecord::BalanceOf(static_cast<RewardType>(row->RewardType)) += row->RewardValue;
  }
  // The total of level 3 is where level 4 begins, so a single gift crosses three levels and owes
  // the rewards of 2, 3 and 4.
  Edit([&](Player& player) { player.Give(RewardType::Follower, tables().userlevel.Find(3)->TotalFollower); });
  EXPECT_EQ(User().Level, 4);
  EXPECT_EQ(User().Coin, expected.Coin);
  EXPECT_EQ(User().Gem, expected.Gem);
}

}  // namespace
}  // namespace pomble::server
