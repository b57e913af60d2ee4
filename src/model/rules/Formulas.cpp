/*
 * Works out the game's derived numbers, such as levels, rewards, prices, waiting times and totem
 * strength, from the tables and player records passed in. It keeps no state of its own, and the
 * time comes from the caller. SumFaithBonuses is run first, as its result feeds the quest, win and
 * upgrade price formulas. ConfigByGrade and TotemGrowth carry the shared lookups for the totem
 * functions, and a missing row or unknown grade mostly ends in 0 rather than an error.
 */
#include "model/rules/Formulas.h"

#include <algorithm>
#include <cmath>

#include "model/Choose.h"
#include "model/rules/Lookups.h"

namespace pomble {

namespace {

using enum ConfigType;

// A gap of this many trophies shifts the expected odds tenfold.
constexpr float kEloScale = 400;
constexpr double kEloFactor = 40;
// Rolls are snapped to quarters of an ability's range.
constexpr float kAbilitySteps = 4;
constexpr int kBodyHpPerPower = 15;

enum class GoodsCondition { PlayerLevel = 1, SmithLevel, League };

// The keys are listed from grade 1 upwards. A grade beyond the list yields None and so 0: the
// merge lists hold three keys, which gives grade 4 a price and exp of 0.
int ConfigByGrade(const GameTables& tables, int grade, std::initializer_list<ConfigType> keys) {
  const ConfigType key = Choose(grade, keys);
  return key == None ? 0 : ConfigInt(tables, key);
}

/// What a totem has gained in a column on its way from level 1 to `level`.
int TotemGrowth(const GameTables& tables, int levelID, int TotemLevelRow::* gain, int level) {
  if (level == 1) return 0;
  int sum = 0;
  for (const auto& row : tables.totemlevel.Group(levelID)) {
    // A row below the level counts in full, the row that contains it only up to the level, and
    // later rows not at all. With gain 2 for levels 1 to 10 and 3 for 10 to 20, level 15 gives 2 x
    // 9 + 3 x 5 = 33.
    if (row->MaxLevel < level || row->MinLevel < level)
      sum += (*row).*gain * (std::min(level, row->MaxLevel) - row->MinLevel);
  }
  return sum;
}

std::optional<int> GoodsConditionValue(const GameTables& tables, const GoodsRow& goods, const UserInfoRecord& user,
                                       int leagueID) {
  switch (static_cast<GoodsCondition>(goods.ConditionType)) {
    case GoodsCondition::PlayerLevel:
      return user.Level;
    case GoodsCondition::SmithLevel:
      return SmithLevel(tables, user);
    case GoodsCondition::League:
      return leagueID;
  }
  // An unknown condition has no value, which keeps the goods closed.
  return std::nullopt;
}

}  // namespace

int FaithBonuses::operator[](FaithEffect effect) const {
  // As an unsigned index a negative effect turns into a huge one, so the single comparison covers
  // both ends.
  const auto index = static_cast<std::size_t>(effect);
  return index < amounts.size() ? amounts[index] : 0;
}

FaithBonuses SumFaithBonuses(const GameTables& tables, std::span<const UserFaithRecord> statues) {
  FaithBonuses bonuses;
  // The index is the effect's number. The first row with that effect names the statue, and each
  // owned part of that statue then adds to the same effect, so one group must not mix effects.
  for (std::size_t i = 0; i < bonuses.amounts.size(); ++i) {
    const auto first =
        tables.faith.FindIf([&](const FaithRow& row) { return row.EffectType == static_cast<FaithEffect>(i); });
    if (!first) continue;
    const auto statue = std::ranges::find(statues, first->GroupID, &UserFaithRecord::FaithGroupID);
    if (statue == statues.end()) continue;
    for (const auto& part : FindFaithGroup(tables, first->GroupID)) {
      if (statue->HasPart(part->Parts)) bonuses.amounts[i] += part->EffectAmount;
    }
  }
  return bonuses;
}

int LevelForFollowers(const GameTables& tables, int curLevel, int totalFollower) {
  // Takes the row count as the key of the top level, which holds while levels run from 1 without
  // gaps.
  const auto top = tables.userlevel.Find(tables.userlevel.size());
  if (!top) return curLevel;
  if (totalFollower >= top->TotalFollower) return top->Level;
  // TotalFollower is the total at which a level ends. With 100 for level 1 and 250 for level 2,
  // 120 followers give level 2, and exactly 100 do too. Starting from curLevel means that losing
  // followers does not lower the level.
  for (int level = curLevel; level <= top->Level; ++level) {
    const auto row = tables.userlevel.Find(level);
    if (row && row->TotalFollower > totalFollower) return level;
  }
  return curLevel;
}

int PlayDay(const UserInfoRecord& user, DateTime now) {
  // Counts from the start of the creation day, not its exact time: an account made at 23:00 is on
  // play day 1 two hours later.
  return static_cast<int>(std::chrono::duration_cast<std::chrono::days>(now - StartOfDay(user.CreateDate)).count());
}

int SmithLevel(const GameTables& tables, const UserInfoRecord& user) {
  // The level isn't stored but follows from all materials ever used, so it moves with
  // TotemTotalMat.
  const auto box = FindTotemBoxByTotalMat(tables, user.TotemTotalMat);
  return box ? box->BoxLevel : 0;
}

int AchievementValue(const GameTables& tables, const UserInfoRecord& user, AchievementType type) {
  switch (type) {
    case AchievementType::UserLevel:
      return user.Level;
    case AchievementType::SmithLevel:
      return SmithLevel(tables, user);
    case AchievementType::TotalMiracleLevel:
      return user.TotalMiracleLevelCount;
    case AchievementType::UpgradeTotemCount:
      return user.TotalTotemUpgradeCount;
    case AchievementType::ChangeOptionCount:
      return user.TotalOptionChangeCount;
    case AchievementType::MakeTotemCount:
      return user.TotemCreateCount;
    case AchievementType::UseMat1Count:
      return user.TotalMat1Use;
    case AchievementType::UseMat2Count:
      return user.TotalMat2Use;
    case AchievementType::UseMat3Count:
      return user.TotalMat3Use;
    case AchievementType::UseCoinCount:
      return user.TotalCoinUse;
    case AchievementType::UseGemCount:
      return user.TotalGemUse;
    case AchievementType::UseMiraclecount:
      return user.TotalMiracleUse;
  }
  return 0;
}

int QuestRewardAmount(RewardSlot reward, const FaithBonuses& faith) {
  int bonus = 0;
  if (reward.type == RewardType::Coin) bonus = faith[FaithEffect::IncreaseQuestCoinReward];
  if (reward.type == RewardType::Follower) bonus = faith[FaithEffect::IncreaseQuestFollowerReward];
  // Other reward types keep a bonus of 0 and their plain amount. A coin reward of 50 with 5 per
  // cent comes to 52.5, which rounds to the even 52.
  return RoundHalfEven(reward.amount * (bonus + 100.0) / 100);
}

int CoinIncome(const GameTables& tables, const UserInfoRecord& user, double seconds) {
  const auto box = tables.coinbox.Find(user.CoinBoxLevel);
  const float first = ConfigValue(tables, FIRST_COIN);
  const float cycle = ConfigValue(tables, COIN_CYCLE);
  // Both config values are divisors below, so a zero must leave here.
  if (user.Follower == 0 || !box || first == 0 || cycle == 0) return 0;

  const auto followers = static_cast<float>(user.Follower);
  // Rises towards 1 as followers grow: with a slope of 100, 300 followers give 300 / 400 = 0.75.
  const float saturation = followers / (ConfigValue(tables, SLOPE_COIN) + followers);
  // The bracket equals saturation / first. With saturation 0.75, first 0.5, a maximum of 10 and a
  // box bonus of 0.25, the rate is 10 x 1.5 x 1.25 = 18.75 per cycle.
  const float rate = ConfigValue(tables, MAX_PER_COIN) * (1 - (first - saturation) / first) * (box->BonusCoin + 1);
  // Seconds are cut to whole ones but cycles are not, so a part of a cycle pays too: 90 seconds of
  // a 60 second cycle at 18.75 give 28.
  return TruncateToInt(static_cast<float>(TruncateToInt(seconds)) / cycle * rate);
}

bool IsGoodsOpen(const GameTables& tables, const GoodsRow& goods, const UserInfoRecord& user, int leagueID,
                 const UserGoodsRecord* purchase, int playDay) {
  const std::optional<int> value = GoodsConditionValue(tables, goods, user, leagueID);
  // OpenValue is included and CloseValue is not: 5 and 10 open the goods for 5 to 9.
  if (!value || *value < goods.OpenValue || *value >= goods.CloseValue) return false;
  // Goods without a group have no limits, and an offer made today stays open all day whatever the
  // buy count.
  if (goods.Group <= 0 || !purchase || purchase->AppearDay == playDay) return true;
  if (goods.Repeat != 1 && purchase->BuyCount >= goods.BuyLimit) return false;
  // With a cool time of 3, goods last offered on day 10 return on day 13.
  return purchase->AppearDay == 0 || playDay - goods.LimitedCoolTime >= purchase->AppearDay;
}

int WinFollowers(int baseReward, const FaithBonuses& faith, float bonus) {
  // A set's bonus is a fraction of at most two places, so it too counts in whole per cents.
  const auto bonusPercent = static_cast<int>(std::lround(bonus * 100));
  // The percentages add up instead of multiplying: 10 from statues and 0.15 from a set turn 200
  // into 250.
  return PercentOf(baseReward, faith[FaithEffect::IncreaseWinFollowerPercentage] + 100 + bonusPercent);
}

int FighterRewardShare(int fighterPower, int totalPower, int fighterCount, int defaultRewardCount) {
  // Zeros would end up as divisors below, so they fall back to the default reward.
  if (fighterPower == 0 || totalPower == 0 || fighterCount == 0) return defaultRewardCount;
  const float evenShare = 1 / static_cast<float>(fighterCount);
  const float share = static_cast<float>(fighterPower) / static_cast<float>(totalPower);
  // The weaker the fighter, the larger the reward. Between two fighters with a default of 10, one
  // with 100 of 400 power pays 0.5 / 0.25 x 10 = 20, the other 7.
  return RoundHalfEven(evenShare / share * static_cast<float>(defaultRewardCount));
}

int StageCooldown(const GameTables& tables, const UserAreaRecord& area, int stageID, DateTime now) {
  const auto row = tables.area.Find(area.AreaID);
  const auto lastPlay = UserAreaRecord::LastPlayDateOf(stageID);
  if (!row || !lastPlay) return 0;
  // Elapsed time is cut to whole seconds before the subtraction, so the wait never ends a fraction
  // early: 600 less 89.9 elapsed leaves 511.
  return std::max(0, TruncateToInt(row->GetStageTime(stageID) - std::trunc(SecondsBetween(area.*lastPlay, now))));
}

int TrophyChange(int myTrophy, int targetTrophy, bool isWin) {
  // The 64-bit operand keeps the difference of two int trophies from overflowing.
  const float lead = static_cast<float>(std::int64_t{targetTrophy} - myTrophy) / kEloScale;
  const float expected = 1 / (std::pow(10.0f, lead) + 1);
  // Equal trophies give 20 up or down. Against a rival 400 ahead the expected score is 1/11, so a
  // win brings 36 and a loss costs 3, both cut towards zero.
  return TruncateToInt(((isWin ? 1.0 : 0.0) - expected) * kEloFactor);
}

int SecondsToNextToken(const GameTables& tables, const UserPvPRecord& pvp, DateTime now) {
  const int period = TruncateToInt(ConfigInt(tables, PVP_TOKEN_ADD_TIME) * 60.0);
  // A full purse has nothing to wait for, and a period of 0 would break the modulo.
  if (pvp.Token >= ConfigInt(tables, PVP_TOKEN_MAX) || period <= 0) return 0;
  // Several periods may have passed since the cycle began: with 600 seconds per token and 1450
  // elapsed, 250 belong to the current one and 350 remain.
  return period - WholeSecondsBetween(pvp.LastPlayDate, now) % period;
}

int FavorabilityExpPerPlay(const GameTables& tables, int grade) {
  return ConfigByGrade(tables, grade, {TRIBE_FAVOR_EXP_1, TRIBE_FAVOR_EXP_2, TRIBE_FAVOR_EXP_3, TRIBE_FAVOR_EXP_4});
}

float FavorabilityProgress(const GameTables& tables, int exp) {
  const auto& table = tables.tribefavorability;
  const auto row = FindFavorabilityByExp(tables, exp);
  // The first and the highest row report no progress. The comparison is by row identity, not by
  // exp.
  if (!row || row == table.first() || row == table.Highest(&TribeFavorabilityRow::NeedExp)) return 0;
  const auto next = table.Find(row->FavorID + 1);
  if (!next || next->NeedExp == row->NeedExp) return 0;
  // Between rows that need 100 and 300, an exp of 150 gives 50 / 200 = 0.25.
  return static_cast<float>(exp - row->NeedExp) / static_cast<float>(next->NeedExp - row->NeedExp);
}

int TotemMaxLevel(const GameTables& tables, int grade) {
  return ConfigByGrade(tables, grade,
                       {TOTEM_MAX_LEVEL_COMMON, TOTEM_MAX_LEVEL_RARE, TOTEM_MAX_LEVEL_HERO, TOTEM_MAX_LEVEL_LEGEND});
}

int TotemMergePrice(const GameTables& tables, int grade) {
  return ConfigByGrade(tables, grade, {TOTEM_MERGE_PRICE_COMMON, TOTEM_MERGE_PRICE_RARE, TOTEM_MERGE_PRICE_UNIQUE});
}

int TotemMergeExp(const GameTables& tables, int grade) {
  return ConfigByGrade(tables, grade, {TOTEM_MERGE_EXP_COMMON, TOTEM_MERGE_EXP_RARE, TOTEM_MERGE_EXP_UNIQUE});
}

int TotemAbilityChangePrice(const GameTables& tables, int grade) {
  return ConfigByGrade(tables, grade,
                       {TOTEM_ABILITY_CHANGE_PRICE_COMMON, TOTEM_ABILITY_CHANGE_PRICE_RARE,
                        TOTEM_ABILITY_CHANGE_PRICE_UNIQUE, TOTEM_ABILITY_CHANGE_PRICE_LEGEND});
}

int TotemUpgradePrice(const TotemPriceRow& price, int grade, const FaithBonuses& faith) {
  const int full = Choose(grade, {price.CommonPrice, price.RarePrice, price.UniquePrice, price.LegendPrice});
  // The statue bonus is a discount: 10 turns a price of 500 into 450.
  return PercentOf(full, 100 - faith[FaithEffect::ReduceUpgradeTotemRequireAmount]);
}

float AbilityStep(int roll) {
  // Roll 50 gives 1.5625 quarters, rounded to 2, hence 0.5. In the default rounding mode halves go
  // to the even step, so roll 16 drops to 0 while 48 rises to 0.5.
  return std::nearbyint(static_cast<float>(roll) / UserTotemRecord::kMaxRoll * kAbilitySteps) / kAbilitySteps;
}

float TotemAbilityValue(const GameTables& tables, int abilityType, int grade, int roll) {
  const auto row = tables.totemability.Find(abilityType);
  if (abilityType == 0 || !row) return 0;
  const float low = Choose(grade, {row->CommonMinValue, row->RareMinValue, row->UniqueMinValue, row->LegendMinValue});
  const float high = Choose(grade, {row->CommonMaxValue, row->RareMaxValue, row->UniqueMaxValue, row->LegendMaxValue});
  // The clamp holds rolls outside 0 to 128 within the range. From 10 to 30, roll 64 gives 20.
  return low + (high - low) * std::clamp(AbilityStep(roll), 0.0f, 1.0f);
}

int TotemAttack(const GameTables& tables, const TotemRow& totem, int level) {
  return totem.AtkPower + TotemGrowth(tables, totem.LevelID, &TotemLevelRow::AtkPower, level);
}

int TotemHealth(const GameTables& tables, const TotemRow& totem, int level) {
  return totem.Hp + TotemGrowth(tables, totem.LevelID, &TotemLevelRow::Hp, level);
}

int TotemPower(const GameTables& tables, const TotemRow& totem, int level) {
  // Puts the three parts on one scale: a body with 150 Hp counts as 10, a mask by its attack and a
  // wing by twice its attack.
  const int base = Choose(totem.TotemType, {totem.Hp / kBodyHpPerPower, totem.AtkPower, totem.AtkPower * 2});
  // Every part is rated by the attack gains of its grade's first growth group.
  const int levelID = std::max(1, Choose(totem.Grade, {1, 4, 7, 10}));
  return base + TotemGrowth(tables, levelID, &TotemLevelRow::AtkPower, level);
}

UserTotemRecord MakeGhostTotem(std::int64_t id, const GhostTotemRow& row) {
  // Turns a fraction into the stored roll that TotemAbilityValue expects, so 0.5 becomes 64.
  const auto roll = [](float fraction) { return RoundHalfEven(fraction * UserTotemRecord::kMaxRoll); };
  return {.ID = id,
          .TotemID = row.TotemID,
          .Level = row.TotemLevel,
          .AbilityType1 = row.AbilityType1,
          .AbilityValue1 = roll(row.AbilityValue1),
          .AbilityType2 = row.AbilityType2,
          .AbilityValue2 = roll(row.AbilityValue2),
          .AbilityType3 = row.AbilityType3,
          .AbilityValue3 = roll(row.AbilityValue3)};
}

std::vector<UserTotemRecord> MakeGhostTotems(const GameTables& tables, int totemDeckID) {
  constexpr int kParts = UserTotemDeckRecord::kParts;
  std::vector<UserTotemRecord> totems;
  for (const auto& row : tables.ghosttotem.Group(totemDeckID)) {
    // The part comes from the row's position, so each floor needs its three rows in the order
    // body, mask, wing; a missing row would shift those after it. Floors count from 1 here: the
    // sixth row, on floor 2, gets slot 3 x 1 + 2 = 5.
    const int part = static_cast<int>(totems.size()) % kParts;
    totems.push_back(MakeGhostTotem(GhostTotemID(kParts * (row->Floor - 1) + part), *row));
  }
  return totems;
}

}  // namespace pomble
