/*
 * Checks the game's arithmetic against small tables written in place, with numbers picked to fall
 * on the edges: rounding, overflow, missing settings and the borders of level ranges. The formulas
 * get the current time or the random draw as an argument, so nothing here depends on the real
 * clock or on chance.
 */
#include <gmock/gmock.h>

#include "model/Choose.h"
#include "model/rules/Formulas.h"
#include "model/rules/Prices.h"

namespace pomble {

namespace {

using namespace std::chrono;
using enum TableType;

// One hour past midnight UTC, so that two hours earlier is already the day before.
constexpr DateTime kNow = sys_days(2025y / 3 / 9) + 1h;

TEST(Formulas, FaithAddsUpTheBoughtPartsOfTheStatueThatGivesAnEffect) {
  const auto tables = GameTables::FromTexts(
      {{Faith, "FaithID,GroupID,Parts,EffectType,EffectAmount\n1,7,0,4,5\n2,7,1,4,7\n3,7,4,4,10\n4,8,0,1,3\n"}});
  // 17 is 1 + 16, the bits of parts 0 and 4. Their amounts 5 and 10 add up under effect type 4,
  // while part 1 and group 8 are not owned.
  const UserFaithRecord statues[] = {{.FaithGroupID = 7, .FaithPart = FaithPartFlag{17}}};
  EXPECT_THAT(SumFaithBonuses(tables, statues).amounts, testing::ElementsAre(0, 0, 0, 0, 15));
}

TEST(Formulas, FaithChangesRewardsAndPrices) {
  const FaithBonuses faith{{0, 10, 15, 10, 15}};
  EXPECT_EQ(QuestRewardAmount({RewardType::Coin, 100}, faith), 115);
  // 5.5 becomes 6 and 16.5 becomes 16, so a half goes to the even neighbour.
  EXPECT_EQ(QuestRewardAmount({RewardType::Follower, 5}, faith), 6);
  EXPECT_EQ(QuestRewardAmount({RewardType::Follower, 15}, faith), 16);
  EXPECT_EQ(QuestRewardAmount({RewardType::Gem, 100}, faith), 100);
  EXPECT_EQ(WinFollowers(30, faith, 0), 33);
  // The two rates are added before they are applied: 30 * (1 + 0.1 + 0.5) is 48, where multiplying
  // one after the other would give 49.5.
  EXPECT_EQ(WinFollowers(30, faith, 0.5f), 48);
  EXPECT_EQ(TotemUpgradePrice({.RarePrice = 1000}, 2, faith), 850);
  EXPECT_EQ(TotemUpgradePrice({.RarePrice = 155}, 2, faith), 131) << "the fraction is cut off";
}

// Factors such as 1.06 and 1.18 have no exact float, and a product with one falls a unit short.
TEST(Formulas, FaithPaysWholePercentagesExactly) {
  const FaithBonuses faith{{18, 6, 0, 0, 0}};
  EXPECT_EQ(WinFollowers(100, faith, 0), 106);
  // 6 and 12 percent make 18, and 50 * 1.18 is exactly 59.
  EXPECT_EQ(WinFollowers(50, faith, 0.12f), 59);
  EXPECT_EQ(SmithExp(100, faith), 118);
  // 182.9 is cut, not rounded.
  EXPECT_EQ(SmithExp(155, faith), 182);
}

TEST(Formulas, TrophiesAndFighterShares) {
  EXPECT_EQ(TrophyChange(1000, 1000, true), 20);
  EXPECT_EQ(TrophyChange(1000, 1000, false), -20);
  // Between equals 20 trophies change hands. When the side that is 400 behind wins, it is 36, and
  // the loser gives up as much.
  EXPECT_EQ(TrophyChange(1000, 1400, true), 36);
  EXPECT_EQ(TrophyChange(1400, 1000, false), -36);
  EXPECT_EQ(FighterRewardShare(25, 100, 2, 10), 20);
}

TEST(Formulas, CoinIncomeSaturatesAndSurvivesMissingSettings) {
  auto tables = GameTables::FromTexts({{CoinBox, "BoxID,BonusCoin\n1,0.5\n"}});
  const UserInfoRecord user{.Follower = 100, .CoinBoxLevel = 1};
  // No Config rows are loaded yet, and the income is then 0.
  EXPECT_EQ(CoinIncome(tables, user, 600), 0);

  tables.Load(Config, "ID,Value\n12,2\n13,100\n14,800\n15,60\n");
  EXPECT_EQ(CoinIncome(tables, user, 600.9), 3000);
  // At the rate above, 3000 for 600 seconds, this would be about 15 billion, so the result stops
  // at the largest int.
  EXPECT_EQ(CoinIncome(tables, user, 3e9), std::numeric_limits<int>::max());
}

TEST(Formulas, CountdownsAndPlayDays) {
  auto tables = GameTables::FromTexts({{Area, "AreaID,AreaBTime\n1,100\n"}, {Config, "ID,Value\n62,5\n"}});
  const UserAreaRecord area{.AreaID = 1, .LastPlayDate2 = kNow - 30'900ms};
  // 30.9 of 100 seconds have passed, and the 69.1 that are left show as 70.
  EXPECT_EQ(StageCooldown(tables, area, 2, kNow), 70);
  EXPECT_EQ(StageCooldown(tables, area, 2, kNow + 1h), 0);
  EXPECT_EQ(StageCooldown(tables, area, 5, kNow), 0);

  const UserPvPRecord pvp{.Token = 4, .LastPlayDate = kNow - 4000s};
  EXPECT_EQ(SecondsToNextToken(tables, pvp, kNow), 0) << "there is no period";
  tables.Load(Config, "ID,Value\n62,5\n63,30\n");
  // A period is 30 minutes, or 1800 seconds. 4000 seconds hold two of them and 400 more, which
  // leaves 1400. With all 5 tokens there is nothing to wait for.
  EXPECT_EQ(SecondsToNextToken(tables, pvp, kNow), 1400);
  EXPECT_EQ(SecondsToNextToken(tables, {.Token = 5}, kNow), 0);

  EXPECT_EQ(PlayDay({.CreateDate = kNow - 2h}, kNow), 1);
}

TEST(Formulas, GoodsOpenByLevelLimitAndCooldown) {
  const GoodsRow goods{
      .Group = 1, .ConditionType = 1, .OpenValue = 5, .CloseValue = 10, .LimitedCoolTime = 2, .BuyLimit = 1};
  // The level must be at least 5 and below 10. The goods are open on day 3, when they appeared,
  // closed on day 4 and open again from day 5. A used-up limit closes them later on, but not on
  // the day they appeared.
  const struct {
    int level, bought, day;
    bool open;
  } cases[] = {{4, 0, 3, false}, {5, 0, 3, true}, {9, 0, 3, true}, {10, 0, 3, false},
               {5, 0, 4, false}, {5, 0, 5, true}, {5, 1, 3, true}, {5, 1, 9, false}};
  for (const auto& [level, bought, day, open] : cases) {
    const UserGoodsRecord purchase{.BuyCount = bought, .AppearDay = 3};
    EXPECT_EQ(IsGoodsOpen({}, goods, {.Level = level}, 0, &purchase, day), open)
        << level << ' ' << bought << ' ' << day;
  }
}

TEST(Formulas, FavorabilityProgressIsZeroAtBothEndsAndBeforeAGap) {
  const auto tables = GameTables::FromTexts({{TribeFavorability, "FavorID,NeedExp\n1,0\n2,100\n3,300\n5,900\n"}});
  // 150 lies 50 into the 200 between the second and third row.
  EXPECT_EQ(FavorabilityProgress(tables, 150), 0.25f);
  // 50 is still in the first row, 400 is in the third with no row 4 after it, and 1000 is past the
  // last.
  for (const int exp : {50, 400, 1000}) EXPECT_EQ(FavorabilityProgress(tables, exp), 0) << exp;
}

TEST(Formulas, TotemsGrowByBracketsAndAbilitiesByQuarterSteps) {
  const auto tables = GameTables::FromTexts({
      {TotemLevel, "LevelID,MinLevel,MaxLevel,AtkPower,Hp\n2,1,3,2,20\n2,3,10,5,50\n2,10,20,9,90\n4,1,10,7,1\n"},
      {TotemAbility, "AbilityType,RareMinValue,RareMaxValue\n3,10,20\n"},
  });
  const TotemRow body{.Grade = 2, .TotemType = 1, .AtkPower = 100, .Hp = 1000, .LevelID = 2};
  // Each bracket adds its amount for the levels climbed within it: 2 levels of 2 up to level 3,
  // then 2 of 5 up to level 5, so 14 in all. The rows of LevelID 4 do not count.
  EXPECT_EQ(TotemAttack(tables, body, 5), 114);
  EXPECT_EQ(TotemHealth(tables, body, 5), 1140);
  EXPECT_EQ(TotemPower(tables, body, 5), 66 + 28);
  // The range from 10 to 20 is walked in steps of 2.5, and a roll beyond the last border stays at
  // 20.
  for (const auto& [roll, value] :
       {std::pair(16, 10.0f), {40, 12.5f}, {48, 15}, {80, 15}, {111, 17.5f}, {112, 20}, {999, 20}}) {
    EXPECT_EQ(TotemAbilityValue(tables, 3, 2, roll), value) << roll;
  }
}

TEST(Formulas, ADrawOnTheTotalPicksNothing) {
  const float weights[] = {1, 0, 3};
  EXPECT_EQ(IndexByWeight(weights, 0.9f), 0);
  // A draw on a border belongs to the next entry with any weight, so the 0 is passed over. Draws
  // must stay below the total of 4 to pick something.
  EXPECT_EQ(IndexByWeight(weights, 1), 2);
  EXPECT_EQ(IndexByWeight(weights, 4), -1);
}

}  // namespace

}  // namespace pomble
