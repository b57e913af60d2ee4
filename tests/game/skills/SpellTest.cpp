/*
 * Drops spells at chosen points of a simulated battle and checks whom they reach, how strongly
 * they act and whether their objects return to the pool. A test drops a spell, watches the
 * fighters while it acts, and then waits until it is gone or until the whole battle has settled.
 * Strengths and durations are mostly read from the item's level data, so those expectations follow
 * the tables. Totem sets and a ghost's data are put directly into the shared environment before
 * the spells that use them.
 */
#include "SkillFixture.h"
#include "game/arena/ItemIngameSlot.h"
#include "game/battle/InDataGhost.h"
#include "game/data/Data_ItemLevel.h"

namespace pomble {
namespace {

class Spells : public SkillFixture {
 protected:
  static float ValueOf(SpellType spell) { return Item(spell)->levelData()->Value1; }

  static Shared<Data_TotemSet> Set(TotemSetEffect effect, float value) {
    const auto set = MakeShared<Data_TotemSet>();
    set->SetEffect = static_cast<int>(effect);
    set->SetEffectValue = value;
    return set;
  }

  // Weaker than Settle: fighters may still be moving and effects such as a water shield may still
  // be showing.
  bool SpellsEnd() {
    return SimulateUntil([] { return Showing<SpellBase>().empty(); });
  }
};

TEST_F(Spells, EachActsWithinItsRangeAndGoesBackToItsPool) {
  using Test = bool (*)(const UnitFighter&);
  // One row per spell. The checks capture nothing, so they convert to the plain function pointer
  // that Test names.
  struct Case {
    SpellType spell;
    /// 0 for those that find the player's fighter anywhere.
    float range;
    Test isAffected;
  };
  static constexpr float kDropX = 2.5f;
  const Case cases[]{
      {SpellType::Lightning, 2, [](auto& unit) { return unit.data->curAction == UnitAction::Knock; }},
      {SpellType::Frozen, 2, [](auto& unit) { return unit.data->HasBuff(BuffType::Frozen); }},
      {SpellType::BanItem, 1.75f, [](auto& unit) { return unit.data->HasBuff(BuffType::BanItem); }},
      {SpellType::Mirror, 1, [](auto& unit) { return unit.data->HasBuff(BuffType::Reflection); }},
      {SpellType::HealLight, 1.5f, [](auto& unit) { return unit.data->curHp > kHp / 2; }},
      {SpellType::Swamp, 2.3f, [](auto& unit) { return unit.data->HasBuff(BuffType::Swamp); }},
      {SpellType::WaterDrop, 0, [](auto& unit) { return unit.data->Shield > 0; }},
      {SpellType::Teleport, 0, [](auto& unit) { return std::abs(unit.position().x - kDropX) < 0.01f; }},
  };
  for (const auto& [spell, range, isAffected] : cases) {
    SCOPED_TRACE(static_cast<int>(spell));
    StandAt({6});
    // The second use must draw the copy that the first gave back; otherwise the pool grows and the
    // check after the loop fails.
    for (int use = 0; use < 2; ++use) {
      // Puts the player just inside the left edge and the foe just outside the right one. For a
      // range of 2 they stand at 0.55 and 4.55, which is 1.95 and 2.05 from the drop.
      me().node().SetX(range > 0 ? kDropX - range + 0.05f : 0);
      foe().node().SetX(range > 0 ? kDropX + range + 0.05f : 6);
      // Leaves room for the healing light to raise health above the half that its check compares
      // with.
      me().data->curHp = foe().data->curHp = kHp / 2;
      Drop(spell, kDropX);
      EXPECT_TRUE(SimulateUntil([&] { return isAffected(me()); }, 4));
      EXPECT_FALSE(isAffected(foe()));
      EXPECT_TRUE(SpellsEnd());
      EXPECT_FALSE(env().isLockBlur);
      // A water shield outlasts its spell and keeps an effect showing, which would hold up Settle.
      me().data->RemoveBuff(BuffType::Shield);
      EXPECT_TRUE(Settle());
    }
    EXPECT_FALSE(HasAPoolGrown<SpellBase>());
  }
}

TEST_F(Spells, TheOddClockHoldsAFighterInTheAirAndLetsItFlyOn) {
  StandAt({5});
  me().Act(UnitAction::JumpNear, true);
  ASSERT_TRUE(SimulateUntil([] { return me().position().y > 0; }));
  // Taken before the clock drops, because both must be exactly the same when it ends: the hold may
  // neither move the fighter nor use up its flight.
  const Vec2 place = me().position();
  const Vec2 velocity = me().rigid->velocity();

  Drop(SpellType::OddClock, 0);
  Simulate(Item(SpellType::OddClock)->levelData()->Duration1 - 0.1f);
  EXPECT_TRUE(TimeScaleManager::isStopGround);
  ASSERT_TRUE(SpellsEnd());
  EXPECT_EQ(me().position(), place);
  EXPECT_EQ(me().rigid->velocity(), velocity);
  EXPECT_FALSE(TimeScaleManager::isStopGround);
  EXPECT_TRUE(Settle());
}

TEST_F(Spells, ReviveStandsTheFallenUpDuringTheSlowDown) {
  StandAt({4}, {.miracles = {static_cast<int>(SpellType::Revive)}});
  env().reviveSlot->ResetCooltime();
  Kill(me());
  Simulate(0.3f);
  ASSERT_LT(Time::scale(), 1);
  // Too far by a little: 1.6 leaves the fighter down, while 1.4 below revives it. The health given
  // is a share of the full amount, on top of 1.
  Drop(SpellType::Revive, me().position().x + 1.6f);
  EXPECT_FALSE(me().isAlive());
  Drop(SpellType::Revive, me().position().x + 1.4f);
  EXPECT_EQ(me().data->curHp, 1 + RoundToInt(ValueOf(SpellType::Revive) * kHp));
  EXPECT_TRUE(me().data->isPlayAI);

  // Long enough for the round's end to have been declared had the first fall still counted. The
  // slow-down must also be over.
  Simulate(8);
  EXPECT_TRUE(winners.empty());
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_TRUE(me().colBody->enabled());
  EXPECT_TRUE(Showing<SpellBase>().empty());
}

TEST_F(Spells, TheSwampHoldsOnlyThoseWhoStandInIt) {
  StandAt({6});
  const auto isStuck = [] { return me().data->HasBuff(BuffType::Swamp); };
  Drop(SpellType::Swamp, 0);
  EXPECT_TRUE(isStuck());
  // Thrown upwards, the fighter is free within four frames and is caught again on landing, for the
  // swamp is still there. Its end releases whoever it holds.
  me().Launch({0, 10});
  Frames(4);
  EXPECT_FALSE(isStuck());
  EXPECT_TRUE(SimulateUntil(isStuck, 2));
  ASSERT_TRUE(SpellsEnd());
  EXPECT_FALSE(isStuck());
}

TEST_F(Spells, ATeleportGoesNoFurtherThanItsValueOrTheArena) {
  StandAt({-6});
  // From x = 0 the first jump is cut to the spell's value. The second starts there and is cut by
  // the arena, at 7.6.
  Drop(SpellType::Teleport, 20);
  ASSERT_TRUE(SpellsEnd());
  EXPECT_NEAR(me().position().x, ValueOf(SpellType::Teleport), 0.01f);
  Drop(SpellType::Teleport, 20);
  ASSERT_TRUE(SpellsEnd());
  EXPECT_NEAR(me().position().x, 7.6f, 0.01f);
}

TEST_F(Spells, TotemSetsStrengthenTheSpellsOfTheirOwnSide) {
  StandAt({6});
  env().totemSetList = {Set(TotemSetEffect::LightningAtk, 0.5f), Set(TotemSetEffect::LightningAtk, 0.25f),
                        Set(TotemSetEffect::HealRain, 0.5f)};
  env().ghostData = MakeShared<InDataGhost>();
  env().ghostData->isPlayAI = false;
  env().ghostData->selectFighter = foe();
  env().ghostData->totemSetList = {Set(TotemSetEffect::WaterShieldHeal, 0.125f)};

  // The foe loses 10000 / 4 = 2500, the amount of the 0.25 set and not of the sum of both. The
  // other side owns no lightning set, so its bolt costs the player nothing.
  Drop(SpellType::Lightning, 6);
  Drop(SpellType::Lightning, 0, /*isPlayer=*/false);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(HpLost(foe()), kHp / 4);
  EXPECT_EQ(HpLost(me()), 0);

  // Two shields at 0.125 give back 2 * 1250 = 2500, exactly what the lightning took.
  for (int use = 0; use < 2; ++use) {
    Drop(SpellType::WaterDrop, 0, /*isPlayer=*/false);
    ASSERT_TRUE(SpellsEnd());
  }
  EXPECT_EQ(HpLost(foe()), 0);
  EXPECT_EQ(Showing<EffectItem>().size(), 1u) << "a second shield replaces the first";

  // The heal is the item's value times 1 + 0.5 from the HealRain set, on top of the 1 left here.
  // It also lifts the silence and leaves immunity.
  me().data->curHp = 1;
  Give(me(), BuffType::Silence, 0);
  Drop(SpellType::HealLight, 0);
  ASSERT_TRUE(SpellsEnd());
  EXPECT_EQ(me().data->curHp, 1 + RoundToInt(1.5f * ValueOf(SpellType::HealLight)));
  EXPECT_FALSE(me().data->HasBuff(BuffType::Silence));
  EXPECT_TRUE(me().data->HasBuff(BuffType::Immune));
}

// Lightning made by a buff has to go back where the dropped kind is kept. The second use would add
// another copy if the first had not returned.
TEST_F(Spells, LightningFromABuffGoesBackToTheLightningPool) {
  StandAt({6});
  for (int use = 0; use < 2; ++use) {
    Give(me(), BuffType::CreateLighting, 0, 0, BuffDurationType::OneShot);
    EXPECT_TRUE(SimulateUntil([] { return me().data->curAction == UnitAction::Knock; }, 2));
    ASSERT_TRUE(Settle());
  }
  EXPECT_FALSE(HasAPoolGrown<SpellBase>());
}

}  // namespace
}  // namespace pomble
