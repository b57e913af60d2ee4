/*
 * Plays skills in a simulated battle and checks the health, positions, buffs, sounds and pooled
 * objects they leave behind. A test places its fighters, starts a skill, advances simulated time,
 * and reads the outcome from the fighters or the shared battle environment. Values written into
 * skill data, such as CastingTime, are set before the cast that depends on them. Where a
 * projectile outlives the caster's action, the test waits for the battle to settle before counting
 * damage. Staging again inside a test gives the next case fresh fighters with full health.
 */
#include "SkillFixture.h"
#include "game/battle/ResourceIngame.h"
#include "game/skills/StraightShot.h"
#include "game/skills/UnitBoomnut.h"
#include "game/skills/UnitHook.h"

namespace pomble {
namespace {

// Unscoped, so that a name converts to the plain int that Cast, DamageOf and Data_Skill::GetData
// take.
enum Skill {
  kRush = 2,
  kSwordWind = 4,
  kCharge = 5,
  kCounter = 7,
  kFireball = 9,
  kNeedlehorn = 10,
  kBoomNut = 11,
  kThunderbolt = 12,
  kHook = 13,
  kRage = 17,
  kSleepDance = 25,
  kFireArrow = 39,
  kDrainAttack = 43,
};

class SkillRules : public SkillFixture {
 protected:
  /// Casts, and runs until the effect has begun.
  void CastThrough(int skillID) {
    // A failed assertion returns from this helper alone; the calling test goes on. A skill that
    // never enters Casting2 passes the wait at once.
    Cast(skillID);
    ASSERT_TRUE(SimulateUntil([] { return me().anim->curMotion != UnitMotion::Casting2; }));
  }
};

// Ids come in by both routes: 47 and -3 with the setup, 0 through AddSkill. None may be stored or
// yield a skill object, while the valid id between them must survive.
TEST_F(SkillRules, IdsThatNameNoSkillAreSkipped) {
  Stage({.fighters = {{.skillIDs = {{47, kRush, -3}}}, Plain()}});
  me().AddSkill(0);
  EXPECT_TRUE(me().HasSkill(kRush));
  for (const int id : {0, 47, -3}) EXPECT_FALSE(me().HasSkill(id) || SkillBase::Create(id, me())) << id;
}

// A casting time of 2 with a status of 0.25 takes 2 * (1 - 0.25) = 1.5 seconds. The second spent
// with the ground stopped does not count, so the cast still runs at 1.45 and has fired by 1.55.
TEST_F(SkillRules, TheCastShortensWithTheStatusAndWaitsOutAStoppedGround) {
  StandAt({5});
  Data_Skill::GetData(kFireball)->CastingTime = 2;
  me().data->Casting = 0.25f;
  Cast(kFireball);
  TimeScaleManager::isStopGround = true;
  Simulate(1);
  TimeScaleManager::isStopGround = false;
  Simulate(1.45f);
  EXPECT_EQ(me().anim->curMotion, UnitMotion::Casting2);
  Simulate(0.1f);
  EXPECT_EQ(me().anim->curMotion, UnitMotion::Skill_Fire);
}

// The strike count drops its fraction: 3.9 gives three blows of full damage, not four and not a
// partial last one.
TEST_F(SkillRules, ARushStrikesAWholeNumberOfTimes) {
  StandAt({1.1f});
  Data_Skill::GetData(kRush)->Value2 = 3.9f;
  Give(foe(), BuffType::Superamor, 0);
  Cast(kRush);
  ASSERT_TRUE(Finish(me()));
  EXPECT_EQ(HpLost(foe()), 3 * DamageOf(kRush));
}

// Settle demands the default weapon in hand, so it also proves that the counter's sub weapon was
// put away.
TEST_F(SkillRules, ACounterThatBlocksNothingStrikesNothing) {
  StandAt({1.1f});
  CastThrough(kCounter);
  EXPECT_TRUE(me().IsSubWeapon());
  EXPECT_TRUE(Settle());
  EXPECT_EQ(HpLost(foe()), 0);
}

TEST_F(SkillRules, AChargeThatMeetsNobodyCrashesAtTheArenasEndWithoutItsArmour) {
  StandAt({3});
  CastThrough(kCharge);
  // Moved behind the caster once the charge has begun, so that nothing stands between it and the
  // arena's end.
  foe().node().SetX(-5);
  ASSERT_TRUE(SimulateUntil([] { return me().data->curAction == UnitAction::Crash; }));
  EXPECT_GT(me().position().x, 7.5f);
  Frames(2);
  EXPECT_FALSE(me().data->HasBuff(BuffType::Superamor));
}

TEST_F(SkillRules, ADrainingBlowHealsOnlyWhileItLasts) {
  StandAt({1.1f});
  // At full health the healing could not be seen. The drain power is compared afterwards because
  // the blow raises it only for its own duration.
  me().data->curHp = kHp / 2;
  const float drainBefore = me().data->DrainPower;
  Cast(kDrainAttack);
  ASSERT_TRUE(Finish(me()));
  Frames(2);
  EXPECT_GT(me().data->curHp, kHp / 2);
  EXPECT_EQ(me().data->DrainPower, drainBefore);
}

// Slots follow the order of the positions: fighter 2 is at 2.9, fighter 3 at -3.1 and fighter 4 at
// 4.5. The blade must deal full damage to both fighters on its path, so the first hit may not use
// it up.
TEST_F(SkillRules, ARoarReachesThreeUnitsAndAWindBladeCutsEveryoneOnItsWay) {
  StandAt({2.9f, -3.1f, 4.5f});
  Cast(kSwordWind);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(HpLost(fighter(2)), DamageOf(kSwordWind));
  EXPECT_EQ(HpLost(fighter(4)), DamageOf(kSwordWind));

  // The roar's limit lies between the two distances: 2.9 is hit, 3.1 is not.
  StandAt({2.9f, -3.1f});
  Cast(kRage);
  ASSERT_TRUE(Finish(me()));
  EXPECT_GT(HpLost(fighter(2)), 0);
  EXPECT_EQ(HpLost(fighter(3)), 0);
}

// Both missiles leave the shielded fighter unhurt and unburnt. They differ in what follows: the
// ball ends there, while the arrow flies on and deals full damage to the fighter at 6.
TEST_F(SkillRules, AShieldSpendsABallButNotAnArrow) {
  for (const int skill : {kFireball, kFireArrow}) {
    StandAt({3, 6});
    fighter(2).data->Shield = 1;
    Cast(skill);
    Simulate(4);
    EXPECT_EQ(HpLost(fighter(2)), 0);
    EXPECT_FALSE(fighter(2).data->HasBuff(BuffType::Burn));
    EXPECT_EQ(HpLost(fighter(3)), skill == kFireArrow ? DamageOf(skill) : 0);
  }
}

// Fired straight from the pool, without a cast, to the right while the only foe is on the left.
// The ball must end between 4.9 and 5.1 seconds and take its looping sound with it.
TEST_F(SkillRules, AFireballThatHitsNothingFallsSilent) {
  StandAt({-3});
  const auto ball = ResourceIngame::Get<UnitFireball>();
  ball->node().SetPosition(me().position());
  me().SetFacing(1);
  ball->Fire(me(), 1, 6);
  Simulate(4.9f);
  EXPECT_TRUE(IsLooping(SFXType::FireLoop));
  Simulate(0.2f);
  EXPECT_TRUE(env().projectileList.empty());
  EXPECT_FALSE(IsLooping(SFXType::FireLoop));
}

// Cancelling has to end the loop as well as the motion, and the foe must not fall asleep from a
// dance that was cut short.
TEST_F(SkillRules, ACancelledDanceFallsSilent) {
  StandAt({5});
  CastThrough(kSleepDance);
  Simulate(0.5f);
  EXPECT_TRUE(IsLooping(SFXType::SleepDanceLoop));
  me().CancelAct(true);
  Frames(2);
  EXPECT_FALSE(IsLooping(SFXType::SleepDanceLoop));
  EXPECT_FALSE(foe().data->HasBuff(BuffType::Sleep));
}

TEST_F(SkillRules, ANutKnockedFromTheHandBlowsUpItsThrowerOnce) {
  StandAt({5});
  CastThrough(kBoomNut);
  // The hit itself costs 1 and the nut adds its own damage at once. The same sum after Settle
  // shows that no second explosion follows.
  RoleManager::Attack(foe(), me(), AttackType::Far, 1, 0, false, true);
  EXPECT_EQ(HpLost(me()), 1 + DamageOf(kBoomNut));
  EXPECT_TRUE(Settle());
  EXPECT_EQ(HpLost(me()), 1 + DamageOf(kBoomNut));
}

TEST_F(SkillRules, AThrowerFelledByItsOwnNutStaysDown) {
  // The nut can be lost through a hit or through a forced change of action. With 10 health left,
  // the explosion is deadly either way.
  for (const bool isHit : {true, false}) {
    StandAt({5, -5});
    me().data->curHp = 10;
    CastThrough(kBoomNut);
    if (isHit) {
      RoleManager::Attack(foe(), me(), AttackType::Far, 1, 0, false, true);
    } else {
      me().Act(UnitAction::Stiff, true);
    }
    ASSERT_FALSE(me().isAlive());
    // Waits for something that must not happen: a collider enabled within 3 seconds would mean
    // that the interrupted action had put the fallen fighter back on its feet.
    EXPECT_FALSE(SimulateUntil([] { return me().colBody->enabled(); }, 3));
    EXPECT_EQ(me().anim->curMotion, UnitMotion::Down);
  }
}

TEST_F(SkillRules, AHookDragsItsCatchCloseUnlessItIsBlocked) {
  for (const bool isBlocked : {false, true}) {
    StandAt({7});
    foe().data->Shield = isBlocked;
    Cast(kHook);
    // The list is empty before the throw too, so without this wait the next one would pass before
    // the hook had left the hand.
    ASSERT_TRUE(SimulateUntil([] { return !env().projectileList.empty(); }));
    ASSERT_TRUE(SimulateUntil([] { return env().projectileList.empty(); }));
    // A caught foe ends within 0.2 of x = 1.2; a blocking one stays within 1 of its place at 7.
    EXPECT_NEAR(foe().position().x, isBlocked ? 7 : 1.2f, isBlocked ? 1 : 0.2f);
  }
}

TEST_F(SkillRules, AHookThatTimedOutInTheHandIsNotThrown) {
  StandAt({5});
  CastThrough(kHook);
  Drop(SpellType::OddClock, 0);
  ASSERT_TRUE(SimulateUntil([] { return Showing<UnitHook>().empty(); }));
  // The same copy is in another hand by the time the throw goes on.
  const auto reissued = ResourceIngame::Get<UnitHook>();
  // A second copy would share the first one's name, so this proves that the pool handed out the
  // very hook that the interrupted throw had held.
  ASSERT_FALSE(HasAPoolGrown<UnitHook>());
  EXPECT_FALSE(SimulateUntil([] { return !env().projectileList.empty(); }, 4));
  EXPECT_FALSE(reissued->node().isActive());
  EXPECT_TRUE(IsAtRest(me()));
}

TEST_F(SkillRules, APauseHeapsUpNoDust) {
  for (const int skillID : {kSwordWind, kCharge}) {
    StandAt({7});
    CastThrough(skillID);
    // The charge shows itself by its speed, the wind blade by its projectile; either is enough to
    // know that the dust is being raised.
    ASSERT_TRUE(SimulateUntil([] { return me().data->curSpeed != 0 || !env().projectileList.empty(); }));
    env().Pause();
    Frames(2);
    const size_t before = Showing<EffectItem>().size();
    Frames(60);
    EXPECT_EQ(Showing<EffectItem>().size(), before) << skillID;
    env().Resume();
  }
}

// The fighter is not staged again between blessings, so a look left on by an earlier one would
// show up as a mismatch in the next pass.
TEST_F(SkillRules, BlessingsThatShareAMarkShowOnlyTheirOwnLook) {
  const std::map<int, std::string> kLooks{{18, "endurance"}, {19, "haste"}, {32, "theft"}, {36, "strength"}};
  StandAt({5});
  for (const auto& [skillID, own] : kLooks) {
    Cast(skillID);
    ASSERT_TRUE(Finish(me()));
    const auto mark = me().effectDic.at(EffectType::IncreaseAtk);
    for (const auto& look : mark->node().children()) EXPECT_EQ(look->isActive(), look->name() == own) << look->name();
    ASSERT_TRUE(Settle());
  }
}

TEST_F(SkillRules, ASummonThatHasLeftIsNotFired) {
  StandAt({5});
  // The cast is made long enough for the summoned object to leave first. The caster must still
  // come back to rest.
  Data_Skill::GetData(kThunderbolt)->CastingTime = 5;
  Cast(kThunderbolt);
  EXPECT_TRUE(Settle());

  CastThrough(kNeedlehorn);
  // Freezing the animation holds the throw back until the needlehorn has gone; letting it run
  // again must then fire nothing.
  me().anim->anim->speed = 0;
  ASSERT_TRUE(SimulateUntil([] { return Showing<Projectile>().empty(); }));
  me().anim->anim->speed = 1;
  EXPECT_TRUE(Settle());
  EXPECT_EQ(HpLost(foe()), 0);
}

TEST_F(SkillRules, NoSpellReachesIntoTheNextRound) {
  using enum SpellType;
  StandAt({5});
  for (const SpellType spell : {Lightning, WaterDrop, OddClock, Swamp, Frozen, Teleport}) {
    SCOPED_TRACE(static_cast<int>(spell));
    // One unit from x = -5, where the reset places the player, so that a spell left over from the
    // old round would reach the new fighter.
    Drop(spell, -4);
    Frames(2);
    env().ResetStage();
    EXPECT_FALSE(env().isLockBlur || TimeScaleManager::isStopGround);
    // Looks at every frame for two seconds, since a late effect could come and go between two
    // distant checks.
    for (int frame = 0; frame < 2 * Time::kFramesPerSecond; ++frame) {
      Frames(1);
      ASSERT_EQ(me().data->BuffCount(), 0);
    }
    EXPECT_NEAR(me().position().x, -5, 0.01f);
    EXPECT_EQ(me().rigid->type(), BodyType::Dynamic);
  }
  EXPECT_FALSE(HasAPoolGrown<SpellBase>());
}

TEST_F(SkillRules, TheNextRoundStartsWithNothingInFlight) {
  StandAt({7});
  Cast(kNeedlehorn);
  Cast(kFireball, foe());
  // Waits for one projectile from each side, so that the reset has to clear both.
  ASSERT_TRUE(SimulateUntil([] { return env().projectileList.size() == 2; }));
  env().ResetStage();
  EXPECT_TRUE(env().projectileList.empty());
  EXPECT_TRUE(Showing<Projectile>().empty());
}

}  // namespace
}  // namespace pomble
