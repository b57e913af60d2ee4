/*
 * Checks the rules of a blow and of the buffs that alter it. Damage is dealt directly through
 * RoleManager and read back as lost health, while buffs are given to a fighter and then, where
 * time matters, left to act over simulated frames. The last two tests turn to the totem deck,
 * first as it feeds a staged fighter and then as its abilities are summed up on their own.
 */
#include "game/battle/EffectManager.h"
#include "game/battle/InDataStatus.h"
#include "game/core/ScenarioManager.h"
#include "game/data/Data_Config.h"
#include "game/data/Data_Status.h"
#include "game/state/UserTotemData.h"
#include "support/BattleTest.h"

namespace pomble {
namespace {

class CombatTest : public BattleTest {
 protected:
  /// Answers the damage dealt.
  static int Hit(UnitFighter& from, UnitFighter& to, int dmg, AttackType type = AttackType::Near) {
    const float before = to.data->curHp;
    // Stiffening hits in a row add up to a knockdown, after which blows are refused; clearing the
    // count lets each call be judged alone.
    to.hitCount = 0;
    RoleManager::Attack(from, to, type, dmg, 0, true, false);
    return static_cast<int>(before - to.data->curHp);
  }

  static void GiveSet(UnitFighter& unit, TotemSetEffect effect, float value) {
    const auto set = MakeShared<Data_TotemSet>();
    set->SetEffect = static_cast<int>(effect);
    set->SetEffectValue = value;
    unit.data->totemSetList.push_back(set);
  }
};

TEST_F(CombatTest, SleepAndCriticalHitsMultiplyAndAZeroBlowDealsOne) {
  Stage();
  EXPECT_EQ(Hit(me(), foe(), 0), 1);
  me().data->CriProb = 2;
  me().data->CriPower = 1.5f;
  EXPECT_EQ(Hit(me(), foe(), 3), 4) << "halves round to even";
  const auto sleep = Give(foe(), BuffType::Sleep, 0);
  // There are two roundings in turn: the sleep factor is applied to 8 and rounded, then the
  // critical factor to that result. Rounding once at the end could differ by a point.
  EXPECT_EQ(Hit(me(), foe(), 8), RoundToInt(1.5f * RoundToInt(8 * Data_Config::GetData(ConfigType::SLEEP_CRITICAL))));
  EXPECT_EQ(sleep->buffStat, BuffState::End);
}

TEST_F(CombatTest, ShieldChargesStopEvenUnguardableBlows) {
  Stage();
  Give(foe(), BuffType::Shield, 2);
  Frames(1);
  for (const bool isLanded : {false, false, true}) {
    EXPECT_EQ(RoleManager::Attack(me(), foe(), AttackType::Far, 5, 0, false, true), isLanded);
  }
  Frames(1);
  EXPECT_FALSE(foe().data->HasBuff(BuffType::Shield));
}

TEST_F(CombatTest, TheStoryDecidesWhoCanWinTheFirstTierUpMatches) {
  Stage();
  const auto at = [](MainScenarioType step) {
    // The record holds one less than the step meant, and the cache must be cleared or the second
    // step could be judged by the first.
    UserInfoData::me()->MainScenario = static_cast<int>(step) - 1;
    ScenarioManager::ResetProgressCache();
  };
  at(MainScenarioType::TUTO_TIERUP_2);
  // In the first match 11 points from me shrink to 7, the foe's grow to 14, and a blow far beyond
  // the foe's health takes nothing. In the second my blows grow and it is the foe's huge blow that
  // takes nothing.
  EXPECT_EQ(Hit(me(), foe(), 11), 7);
  EXPECT_EQ(Hit(foe(), me(), 11), 14);
  EXPECT_EQ(Hit(me(), foe(), 100000), 0);
  at(MainScenarioType::TUTO_TIERUP2_2);
  EXPECT_EQ(Hit(me(), foe(), 11), 15);
  EXPECT_EQ(Hit(foe(), me(), 100000), 0);
}

TEST_F(CombatTest, TotemSetsChangeOnlyTheirOwnKindOfBlow) {
  Stage();
  GiveSet(me(), TotemSetEffect::MagicSkill, 0.5f);
  GiveSet(me(), TotemSetEffect::Jump, 2);
  EXPECT_EQ(Hit(me(), foe(), 10), 10);
  EXPECT_EQ(Hit(me(), foe(), 10, AttackType::FarMagicSkill), 15);
  EXPECT_EQ(Hit(me(), foe(), 10, AttackType::Jump), static_cast<int>(2 * me().GetStatus(UnitStatus::AtkPower)));

  // The blows above were counted too, so start again from 0: with a value of 2 the second blow,
  // not the first, knocks down the attacker.
  foe().data->curHitCount = 0;
  GiveSet(foe(), TotemSetEffect::Roar, 2);
  Hit(me(), foe(), 1);
  EXPECT_NE(me().data->curAction, UnitAction::Knock);
  Hit(me(), foe(), 1);
  EXPECT_EQ(me().data->curAction, UnitAction::Knock);
}

TEST_F(CombatTest, ImmunityResistsOnlyHarm) {
  Stage();
  Give(me(), BuffType::Immune, 0);
  Give(me(), BuffType::Stun, 0);
  // Read before the attack buff is given, so that the half added by it can be measured against the
  // plain value.
  const float power = me().GetStatus(UnitStatus::AtkPower);
  Give(me(), BuffType::AtkPower, 0.5f, 0, BuffDurationType::Maintain, ApplyType::Percent);
  EXPECT_FALSE(me().data->HasBuff(BuffType::Stun));
  EXPECT_FLOAT_EQ(me().GetStatus(UnitStatus::AtkPower), power * 1.5f);
}

TEST_F(CombatTest, PoisonTicksOnItsLastFrameAndSparesItsVictim) {
  Stage();
  // At 4 points a second, 3 seconds make 12 only if the tick due at the very end still counts.
  Give(foe(), BuffType::Poison, 4, 3, BuffDurationType::Dot);
  Simulate(4);
  EXPECT_EQ(HpLost(foe()), 12);
  EXPECT_EQ(foe().data->BuffCount(), 0);

  // A tick that would take all that is left leaves two points, or one, and never takes the last.
  const int tick = static_cast<int>(0.9f * foe().data->Hp);
  for (const auto& [hp, left] : {std::pair(30, 2), std::pair(tick, 2), std::pair(2, 1), std::pair(1, 1)}) {
    foe().data->curHp = static_cast<float>(hp);
    // Lasting 1.5 seconds, the buff ticks once here. A second tick would take the 2 points left
    // from 30 down to 1.
    Give(foe(), BuffType::Poison, 0.9f, 1.5f, BuffDurationType::Dot, ApplyType::Percent);
    Simulate(2);
    EXPECT_EQ(foe().data->curHp, left) << hp;
  }
}

TEST_F(CombatTest, LifeStealLeavesNothingBehindWhenReplacedOrEndedEarly) {
  Stage();
  // These fractions are exact in binary, so plain equality works: 0.125 + 0.5 is 0.625, and a
  // leftover 0.25 would show as 0.875.
  me().data->DrainPower = 0.125f;
  Give(me(), BuffType::LifeSteal, 0.25f, 5);
  Frames(2);
  Give(me(), BuffType::LifeSteal, 0.5f, 1);
  Frames(2);
  EXPECT_EQ(me().data->DrainPower, 0.625f);
  Simulate(1.5f);
  // This one ends before a single frame has run, and the power must still come back to exactly
  // 0.125.
  RoleManager::RemoveBuff(me(), *Give(me(), BuffType::LifeSteal, 0.5f));
  Frames(2);
  EXPECT_EQ(me().data->DrainPower, 0.125f);
}

TEST_F(CombatTest, IceHoldsAFighterUntilItThawsIsBrokenOrIsLifted) {
  Stage({.fighters = {Plain(), Plain()}}, 4);
  const auto freezeInMidBlow = [this] {
    foe().data->curHp = foe().data->Hp;
    foe().Act(UnitAction::Attack, true);
    Give(foe(), BuffType::Frozen, 0.125f, 2);
    Simulate(1.5f);
    EXPECT_EQ(foe().data->curAction, UnitAction::Attack);
  };
  freezeInMidBlow();
  // With the 1.5 seconds already spent, this passes the buff's 2, so the ice thaws by itself,
  // taking 0.125 of full health and knocking the fighter down. Broken by a blow, as in the next
  // round, it costs just the 3 points of that blow.
  Simulate(0.6f);
  EXPECT_EQ(foe().data->curAction, UnitAction::Knock);
  EXPECT_EQ(HpLost(foe()), foe().data->Hp / 8);
  ASSERT_TRUE(Finish(foe()));

  freezeInMidBlow();
  Hit(me(), foe(), 3);
  ASSERT_TRUE(Finish(foe()));
  EXPECT_EQ(HpLost(foe()), 3);

  freezeInMidBlow();
  foe().data->RemoveStateBuff();
  EXPECT_TRUE(Finish(foe()));
  EXPECT_EQ(foe().anim->anim->speed, 1);
}

TEST_F(CombatTest, AMarkLeavesWithItsBuffEvenWhenThatIsReplaced) {
  Stage();
  Give(me(), BuffType::Speed, 1)->data->EffectType = static_cast<int>(EffectType::MoveDownIcon);
  Frames(1);
  const auto mark = me().effectDic.at(EffectType::MoveDownIcon);
  ASSERT_TRUE(mark->node().IsWithin(me().node()));
  // The first buff goes when this one takes its place; once the mark's own duration has passed it
  // must be both inactive and detached from the fighter.
  Give(me(), BuffType::Speed, 1);
  Simulate(mark->duration + 0.1f);
  EXPECT_FALSE(mark->node().isActive());
  EXPECT_FALSE(mark->node().IsWithin(me().node()));
}

TEST_F(CombatTest, ATotemDeckStrengthensOnlyTheBackedFighterAndCountsEachSetOnce) {
  Stage({.fighters = {Plain(), Plain()}, .totems = {{TotemCategory::Eagle, 2}, {TotemCategory::Eagle, 4}}});
  int attack = 0;
  int health = 0;
  for (const auto& totem : UserTotemData::list()) {
    attack += totem->totemAtk();
    health += totem->totemHP();
  }
  const auto unbacked = InDataFighter::Create(me().data->fighterID, 1);
  EXPECT_EQ(me().data->AtkPower, unbacked->AtkPower + attack);
  EXPECT_EQ(me().data->curHp, unbacked->Hp + health);
  // The two Eagle entries leave a single set, the one of grade 4, instead of one set each.
  ASSERT_EQ(me().data->totemSetList.size(), 1u);
  EXPECT_EQ(me().data->totemSetList[0]->Grade, 4);
  EXPECT_TRUE(foe().data->totemSetList.empty());
}

TEST_F(CombatTest, DeckAbilitiesAddUpToTheirCap) {
  BattleSetup{.totems = {{TotemCategory::Bear, 4}}}.Apply();
  const auto deck = UserTotemDeckData::GetData(DeckType::Me);
  const auto& totems = UserTotemData::list();
  for (const auto& totem : totems) totem->AbilityType1 = static_cast<int>(UnitStatus::CriProb);
  const float sum = 3 * totems[0]->abilityValue1();
  ASSERT_GT(sum, 0);
  const auto row = Data_Status::GetData(static_cast<int>(UnitStatus::CriProb));
  // The sum is 98%, 99.5% and 200% of the cap in turn. At 98% it is left as it is, but at 99.5% it
  // already counts as full and is lifted to the cap.
  for (const auto& [cap, isMax] : {std::pair(sum / 0.98f, false), {sum / 0.995f, true}, {sum / 2, true}}) {
    row->MaxValue = cap;
    const InDataStatus entry = InDataStatus::GetTotemDeckStatusData(*deck).at(UnitStatus::CriProb);
    EXPECT_EQ(entry.IsMax, isMax);
    EXPECT_FLOAT_EQ(entry.StatusValue, isMax ? cap : sum);
  }
}

}  // namespace
}  // namespace pomble
