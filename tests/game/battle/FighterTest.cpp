/*
 * Stages small battles, orders single actions and reads the outcome from health, position, motion
 * and current action. Passing true to Act forces an action through, while false lets the fighter
 * refuse it. The last test leaves actions aside and feeds the fighter broken AI graphs, which must
 * not stop it for good.
 */
#include <functional>

#include "game/data/ConfigData.h"
#include "support/BattleTest.h"

namespace pomble {
namespace {

using FighterTest = BattleTest;

TEST_F(FighterTest, EveryWeaponStrikesFromTouchingDistanceToItsFullReachOnBothSides) {
  for (const auto& row : Data_Equip::list()) {
    const WeaponType type = row->equipType();
    if (row->Level > 1 || (type != WeaponType::Swing && type != WeaponType::Spear && type != WeaponType::Bow)) continue;
    Stage({.fighters = {Plain(row->ItemID), Plain()}});
    for (const float gap : {0.82f, -0.82f, row->AtkRange, -row->AtkRange}) {
      me().node().SetX(0);
      foe().node().SetX(gap);
      // Refilled to 10000 before each gap, so the foe survives and the loss read below belongs to
      // this blow alone.
      foe().data->curHp = foe().data->Hp = 10000;
      me().Act(UnitAction::Attack, true);
      ASSERT_TRUE(Finish(me()));
      Simulate(1);
      EXPECT_GT(HpLost(foe()), 0) << "weapon " << row->ItemID << " at " << gap;
      EXPECT_EQ(HpLost(me()), 0);
    }
  }
}

TEST_F(FighterTest, ABlowMissesWhoeverIsOutOfReach) {
  Stage({.fighters = {Plain(), Plain()}}, 2.6f);
  me().Act(UnitAction::Attack, true);
  ASSERT_TRUE(Finish(me()));
  EXPECT_EQ(HpLost(foe()), 0);
}

TEST_F(FighterTest, EveryMotionRaisesTheStrikingFramesThatItsUsersWaitFor) {
  using enum UnitMotion;
  // Holds the number of times each motion is expected to raise atkTime. A motion left out here is
  // expected not to raise it at all.
  const std::map<UnitMotion, int> expected{{Attack_Stab, 1},     {Attack_Swing, 1},    {Attack_Bow, 1},
                                           {Attack_AirSwing, 1}, {Throw, 1},           {Skill_Blow, 1},
                                           {Skill_Smash, 1},     {Skill_Fire, 1},      {Dash, 1},
                                           {Dance1, 1},          {Skill_PowerShot, 2}, {Skill_ShoulderAttack, 2},
                                           {Skill_Spin, 2}};
  Stage();
  for (int i = 0; i <= static_cast<int>(Skill_ShoulderAttack); ++i) {
    const auto motion = static_cast<UnitMotion>(i);
    me().anim->ChangeMotion(motion, 0, 0.5f);
    int events = 0;
    while (me().anim->IsPlaying(motion) && me().anim->anim->normalizedTime() < 1) {
      // Reading and clearing in one go counts each raise once; a flag left up would be counted
      // again on the next frame.
      events += std::exchange(me().data->atkTime, false);
      Frames(1);
    }
    // The flag can go up in the very step that ends the loop, so look once more. Skill_Spin is
    // left out of this and must reach its 2 inside the loop.
    events += !(motion == Skill_Spin) && std::exchange(me().data->atkTime, false);
    me().data->atkTime = false;
    EXPECT_EQ(events, expected.contains(motion) ? expected.at(motion) : 0) << "motion " << i;
  }
}

TEST_F(FighterTest, AJumpAttackComesDownOnItsTargetWithSlowAndFastWeapons) {
  for (const float bonus : {-0.2f, 0.0f, 0.2f}) {
    for (const float gap : {1.5f, 2.5f, 3.8f}) {
      Stage({.fighters = {Plain(), Plain()}}, gap);
      me().data->AtkRate = bonus;
      me().Act(UnitAction::JumpAttack, true);
      ASSERT_TRUE(Finish(me()));
      // Damage can lose the fraction of AtkPower, so its whole part is the least a landed hit may
      // take.
      EXPECT_GE(HpLost(foe()), std::floor(me().GetStatus(UnitStatus::AtkPower))) << bonus << " from " << gap;
    }
  }
}

TEST_F(FighterTest, AGuardBlocksFromTheFrontAndStaggersTheAttacker) {
  Stage();
  foe().Act(UnitAction::Shield, true);
  me().Act(UnitAction::Attack, true);
  EXPECT_TRUE(SimulateUntil([] { return me().data->curAction == UnitAction::Crash; }, 1));
  EXPECT_EQ(HpLost(foe()), 0);
  EXPECT_TRUE(foe().data->isBlock);

  // Turned away from the attacker, the same guard no longer helps: the blow lands for its full 7
  // and the default weapon is back in hand.
  foe().Look(false);
  EXPECT_TRUE(RoleManager::Attack(me(), foe(), AttackType::Near, 7, 0, true, false));
  EXPECT_EQ(HpLost(foe()), 7);
  EXPECT_TRUE(foe().IsDefaultWeapon());
  EXPECT_TRUE(Finish(me()));
}

TEST_F(FighterTest, ARollPassesThroughTheOpponentAndAWalkDoesNot) {
  Stage();
  me().Act(UnitAction::Roll, true);
  ASSERT_TRUE(Finish(me()));
  EXPECT_GT(me().position().x, foe().position().x);
  // The roll has left me beyond the foe; still being on that side after the walk shows that the
  // foe was not walked through.
  me().Move(true, true);
  Simulate(0.5f);
  EXPECT_GT(me().position().x, foe().position().x);
}

TEST_F(FighterTest, FallingOnAFighterStompsItAndBouncesOff) {
  Stage({.fighters = {Plain(), Plain()}}, 3.2f);
  me().Act(UnitAction::JumpNear, true);
  ASSERT_TRUE(SimulateUntil([] { return HpLost(foe()) > 0; }, 1));
  EXPECT_EQ(HpLost(foe()), ConfigData::JUMP_ATKPOWER);
  EXPECT_GT(me().rigid->velocity().y, 5);
  EXPECT_TRUE(Finish(me()));
  EXPECT_FALSE(me().isAirborne());
}

TEST_F(FighterTest, AStompAtTheEdgeOfTheArenaIsNotRepeatedForEver) {
  Stage();
  foe().data->isImmortal = true;
  foe().node().SetX(8);
  me().node().SetPosition({8, 1});
  // The fighter hangs straight above the foe and gets no push, so it falls onto it. Landing within
  // 3 seconds with a count of 1 rules out an endless bounce.
  me().Launch({});
  EXPECT_TRUE(SimulateUntil([] { return !me().isAirborne(); }, 3));
  EXPECT_EQ(foe().data->curHitCount, 1);
}

TEST_F(FighterTest, TheFourthStiffeningHitInARowKnocksDown) {
  Stage();
  // Hits 1 to 3 stiffen and the 4th knocks down. A fifth blow is then refused, and once the
  // knockdown is over the collider is on again and the count is back at 0.
  for (int hit = 1; hit <= 4; ++hit) {
    RoleManager::Attack(me(), foe(), AttackType::Near, 1, 0, true, false);
    EXPECT_EQ(foe().data->curAction, hit < 4 ? UnitAction::Stiff : UnitAction::Knock);
  }
  EXPECT_FALSE(RoleManager::Attack(me(), foe(), AttackType::Near, 1, 0, true, false));
  ASSERT_TRUE(Finish(foe()));
  EXPECT_TRUE(foe().colBody->enabled());
  EXPECT_EQ(foe().hitCount, 0);
}

TEST_F(FighterTest, StiffeningWithoutABlowPlaysAtNormalSpeed) {
  Stage();
  RoleManager::Damaged(nullptr, foe(), 1, true);
  EXPECT_EQ(foe().anim->curMotion, UnitMotion::Damaged);
  EXPECT_EQ(foe().anim->anim->speed, 1);
}

TEST_F(FighterTest, RefusedActionsCostNothing) {
  Stage({.fighters = {Plain(3006), Plain()}}, 5);
  // Refused means still idle with no stamina spent, so the unit has to be idle when this is
  // called; a refusal leaves it ready for the next check.
  const auto isRefused = [](UnitFighter& unit, UnitAction action) {
    const float stamina = unit.data->curStamina;
    unit.Act(action, false);
    return unit.data->curAction == UnitAction::Idle && unit.data->curStamina == stamina;
  };
  EXPECT_TRUE(isRefused(me(), UnitAction::JumpAttack)) << "a bow forbids it";
  EXPECT_TRUE(isRefused(me(), UnitAction::UseSkill)) << "no skill is chosen";
  EXPECT_TRUE(isRefused(me(), UnitAction::MoveNearItem)) << "it has no routine";
  Give(foe(), BuffType::Swamp, 0);
  EXPECT_TRUE(isRefused(foe(), UnitAction::JumpNear));
  foe().data->curStamina = 1;
  EXPECT_TRUE(isRefused(foe(), UnitAction::Attack));
  // Forcing gets past the lack of stamina but still takes the cost: from 1 the value stops at 0
  // instead of going below.
  foe().Act(UnitAction::Attack, true);
  EXPECT_EQ(foe().data->curAction, UnitAction::Attack);
  EXPECT_EQ(foe().data->curStamina, 0);
}

TEST_F(FighterTest, AChargerKilledByReflectionStaysDown) {
  Stage({.fighters = {Plain(), Plain(), Plain()}}, 3);
  Give(foe(), BuffType::Reflection, 1);
  me().data->curHp = 1;
  me().Act(UnitAction::Charge, true);
  ASSERT_TRUE(SimulateUntil([] { return !me().isAlive(); }, 2));
  // Time enough for the charge to run out; nothing left of it may put the dead fighter back on its
  // feet.
  Simulate(6);
  EXPECT_FALSE(me().colBody->enabled());
  EXPECT_EQ(me().anim->curMotion, UnitMotion::Down);
}

TEST_F(FighterTest, AChargeThatFellsTheLastFoeEndsInARoar) {
  constexpr int kChargeSkillID = 5;
  for (const auto& charge :
       std::vector<std::function<void(UnitFighter&)>>{[](UnitFighter& unit) { unit.Act(UnitAction::Charge, true); },
                                                      [](UnitFighter& unit) { unit.ExcuteSkill(kChargeSkillID); }}) {
    Stage({.fighters = {Plain(), Plain()}}, 3);
    foe().data->curHp = 1;
    charge(me());
    ASSERT_TRUE(SimulateUntil([] { return !foe().isAlive(); }, 2));
    EXPECT_TRUE(SimulateUntil([] { return me().anim->curMotion == UnitMotion::Roar; }, 2));
    EXPECT_FALSE(me().colBody->enabled());
  }
}

TEST_F(FighterTest, AGraphThatNeverActsOrIsMissingDoesNotHangTheFighter) {
  Stage();
  Data_Pattern loop{.nodeType = AINodeType::Condition};
  loop.OutT = loop.OutF = &loop;
  const Data_Pattern unknown{.nodeType = AINodeType::None};
  // Reaching this node sets aiFlag, which is the sign that the fighter got out of the broken
  // graph.
  const Data_Pattern toggle{.nodeType = AINodeType::Pattern, .V1 = static_cast<int>(UnitAction::FlagChange), .F1 = 1};
  const Data_Pattern missing{.OutF = &toggle, .nodeType = AINodeType::Sub, .Path = "no_such_graph"};
  for (const Data_Pattern* broken : {&std::as_const(loop), &unknown, &missing}) {
    me().data->aiFlag = false;
    me().data->curNode = broken;
    // The way out differs: from the looping and the unknown node it leads back to startNode, while
    // the missing graph gets no start node and has to leave through OutF.
    me().data->startNode = broken == &missing ? nullptr : &toggle;
    EXPECT_TRUE(SimulateUntil([] { return me().data->aiFlag; }, 1));
  }
  ExpectErrors(1);
}

}  // namespace
}  // namespace pomble
