/*
 * Casts each skill from a table of expected outcomes and checks that it works to both sides, that
 * a hit or a silence stops it and that it ends without a living opponent. A Case states what must
 * be seen, Watch plays the cast and gathers what happened frame by frame into a Seen, and the test
 * compares the two. Both fighters are used again for the second pass, so the first has to settle
 * completely before it. A skill added to SkillBase::kCount without a row here stops the build.
 */
#include <set>

#include "SkillFixture.h"
#include "game/skills/UnitNeedlehorn.h"

namespace pomble {
namespace {

// These two skills need special handling in Watch: one does its work only when attacked, the other
// leaves a projectile that does not end by itself.
constexpr int kCounter = 7;
constexpr int kNeedlehorn = 10;

/// What a watcher sees when the skill is cast at an opponent who stands `gap` away and does nothing.
struct Case {
  int skillID;
  float gap;
  /// Whether the opponent's first loss is the skill's damage; otherwise no blow hurts it.
  bool hurts = false;
  // Checked one way only: true demands a knock-down, while false allows one.
  bool knocksDown = false;
  BuffType onFoe = BuffType::None;
  BuffType onSelf = BuffType::None;
  // Left empty, it demands nothing, like the None of the buffs and the effect.
  std::string_view projectile;
  EffectType effect = EffectType::None;
  /// How far the caster gets from where it stood, at least; negative is backwards.
  float moves = 0;
};

using B = BuffType;
using E = EffectType;

// clang-format off
const Case kCases[]{
    {.skillID = 1, .gap = 1.2f, .hurts = true, .knocksDown = true, .effect = E::WeaponSmash},
    {.skillID = 2, .gap = 1.1f, .hurts = true, .effect = E::WeaponAfter},
    {.skillID = 3, .gap = 2.5f, .hurts = true, .onSelf = B::Superamor, .moves = 0.5f},
    {.skillID = 4, .gap = 3, .hurts = true, .projectile = "UnitSwordWind"},
    {.skillID = 5, .gap = 5, .hurts = true, .knocksDown = true, .onFoe = B::Stun, .onSelf = B::Superamor, .moves = 2.5f},
    {.skillID = 6, .gap = 5, .hurts = true, .knocksDown = true, .effect = E::WeaponSmash, .moves = 3},
    {.skillID = 7, .gap = 1.2f, .hurts = true, .onFoe = B::Stun, .effect = E::Defend},
    {.skillID = 8, .gap = 5, .onFoe = B::Poison},
    {.skillID = 9, .gap = 5, .hurts = true, .onFoe = B::Burn, .projectile = "UnitFireball", .effect = E::Explosion},
    {.skillID = 10, .gap = 5, .hurts = true, .projectile = "UnitNeedlehorn"},
    {.skillID = 11, .gap = 5, .hurts = true, .knocksDown = true, .projectile = "UnitBoomnut", .effect = E::Explosion},
    {.skillID = 12, .gap = 5, .hurts = true, .knocksDown = true, .onFoe = B::Lightning, .projectile = "UnitThunderbolt"},
    {.skillID = 13, .gap = 5, .hurts = true, .projectile = "UnitHook"},
    {.skillID = 14, .gap = 5, .hurts = true, .knocksDown = true, .onFoe = B::Burn, .projectile = "UnitFireSpirit"},
    {.skillID = 15, .gap = 5, .onSelf = B::ChannelingHeal},
    {.skillID = 16, .gap = 5, .onSelf = B::Heal},
    {.skillID = 17, .gap = 2.9f, .hurts = true, .knocksDown = true, .onSelf = B::Rage, .effect = E::Win},
    {.skillID = 18, .gap = 5, .onSelf = B::InfinityStamina, .effect = E::Win},
    {.skillID = 19, .gap = 5, .onSelf = B::AtkRate, .effect = E::Win},
    {.skillID = 20, .gap = 5, .onSelf = B::LifeSteal, .effect = E::Win},
    {.skillID = 21, .gap = 5, .onSelf = B::ElectricAmor, .effect = E::ElectricAmor},
    {.skillID = 22, .gap = 7, .onFoe = B::Tired},
    {.skillID = 23, .gap = 7, .onFoe = B::Silence},
    {.skillID = 24, .gap = 7, .onFoe = B::Fear},
    {.skillID = 25, .gap = 2, .onFoe = B::Sleep, .onSelf = B::Dance, .effect = E::SleepGas},
    {.skillID = 26, .gap = 1.1f, .hurts = true, .onFoe = B::Poison, .effect = E::WeaponPoison},
    {.skillID = 27, .gap = 1.1f, .hurts = true, .onFoe = B::Lightning, .effect = E::WeaponLightning},
    {.skillID = 28, .gap = 1.1f, .hurts = true, .onFoe = B::Burn, .effect = E::WeaponFire},
    {.skillID = 29, .gap = 1.1f, .hurts = true, .onFoe = B::Stun, .effect = E::WeaponAfter},
    {.skillID = 30, .gap = 5, .onFoe = B::Sleep},
    {.skillID = 31, .gap = 5, .hurts = true, .knocksDown = true, .projectile = "UnitPowerShot", .moves = -0.5f},
    {.skillID = 32, .gap = 5, .onSelf = B::StaminaSteal, .effect = E::Win},
    {.skillID = 33, .gap = 5, .hurts = true, .projectile = "UnitMagicMissile", .effect = E::MagicBoom},
    {.skillID = 34, .gap = 5, .hurts = true, .onFoe = B::Lightning, .projectile = "UnitLightningBall"},
    {.skillID = 35, .gap = 5, .hurts = true, .knocksDown = true, .onFoe = B::Frozen, .projectile = "UnitFrostBall"},
    {.skillID = 36, .gap = 5, .onSelf = B::AtkPower, .effect = E::AtkUpIcon},
    {.skillID = 37, .gap = 7, .onFoe = B::AtkPower, .effect = E::AtkDownIcon},
    {.skillID = 38, .gap = 7, .onFoe = B::Speed, .effect = E::MoveDownIcon},
    {.skillID = 39, .gap = 5, .hurts = true, .knocksDown = true, .projectile = "UnitFireArrow", .moves = -0.3f},
    {.skillID = 40, .gap = 5, .onSelf = B::Superamor, .effect = E::WillIcon},
    {.skillID = 41, .gap = 1.5f, .effect = E::Dirt, .moves = 2.5f},
    {.skillID = 42, .gap = 2, .onSelf = B::Dance},
    {.skillID = 43, .gap = 1.1f, .hurts = true, .onSelf = B::LifeSteal, .effect = E::WeaponDrain},
    {.skillID = 44, .gap = 3.4f, .onFoe = B::Stun, .effect = E::SunLightImpact},
    {.skillID = 45, .gap = 5, .hurts = true, .onFoe = B::Speed, .effect = E::WebBody},
    {.skillID = 46, .gap = 2.5f, .hurts = true, .knocksDown = true, .moves = 1},
};
// clang-format on
static_assert(std::size(kCases) == SkillBase::kCount);

class EverySkill : public SkillFixture, public testing::WithParamInterface<Case> {
 protected:
  struct Seen {
    float firstLoss = 0;
    bool wasKnocked = false;
    // The sets start with the neutral value, so a case that leaves a field at its default passes
    // contains() without a branch of its own.
    std::set<BuffType> onFoe{B::None};
    std::set<BuffType> onSelf{B::None};
    // The transparent comparison lets the case's string_view be looked up without making a string.
    std::set<std::string, std::less<>> projectiles{""};
    std::set<EffectType> effects{E::None};
    float furthest = 0;
  };

  /// `side` is 1 for an opponent on the right, and -1 for one on the left.
  Seen Watch(float side) {
    const Case& skill = GetParam();
    // Watch runs twice in a test, so positions and the opponent's health are put back before each
    // cast.
    me().node().SetX(0);
    foe().node().SetX(skill.gap * side);
    foe().data->curHp = kHp;
    Simulate(0.1f);
    Cast(skill.skillID);
    // The counter needs a blow to answer, so the opponent strikes 0.3 seconds into it.
    if (skill.skillID == kCounter) {
      Simulate(0.3f);
      foe().Act(UnitAction::Attack, true);
    }

    Seen seen;
    // Looks after every frame for five seconds, because a buff, projectile or effect may be gone
    // long before the end.
    for (int frame = 0; frame < 5 * Time::kFramesPerSecond; ++frame) {
      Frames(1);
      // Keeps the first loss only, so later burning does not add to it. Losses after poison has
      // been seen are ignored, since they may be its ticks. The buffs are gathered further down,
      // so a blow that poisons in the same frame, as skill 26 can, is still counted.
      if (seen.firstLoss == 0 && !seen.onFoe.contains(B::Poison)) seen.firstLoss = HpLost(foe());
      seen.wasKnocked |= foe().data->curAction == UnitAction::Knock;
      for (int i = 0; i < foe().data->BuffCount(); ++i) seen.onFoe.insert(foe().data->GetBuff(i)->type());
      for (int i = 0; i < me().data->BuffCount(); ++i) seen.onSelf.insert(me().data->GetBuff(i)->type());
      for (const auto& unit : env().projectileList) seen.projectiles.insert(unit->node().name());
      for (const auto& effect : Showing<EffectItem>()) seen.effects.insert(effect->effectType);
      // Turns the position into distance travelled the expected way. Skill 31 moves by -0.5: with
      // the opponent on the right, x = -0.5 times 1 times -1 gives 0.5, and on the left x = 0.5
      // gives the same. For a skill with no movement the demand is 0, which the starting value
      // already meets.
      seen.furthest = std::max(seen.furthest, me().position().x * side * Sign(skill.moves));
    }
    // A beetle charges on until the round is over.
    if (skill.skillID == kNeedlehorn) env().projectileList.at(0)->Out();
    // With no mind of its own, a frightened fighter would run for ever.
    if (skill.onFoe == B::Fear) foe().CancelAct(true);
    return seen;
  }
};

TEST_P(EverySkill, DoesItsWorkToEitherSideAndLeavesNothingBehind) {
  const Case& skill = GetParam();
  StandAt({skill.gap});
  // The second side also shows whether the first cast left anything behind, because nothing is
  // rebuilt in between.
  for (const float side : {1.0f, -1.0f}) {
    SCOPED_TRACE(side);
    const int damage = DamageOf(skill.skillID);
    const Seen seen = Watch(side);
    // Exact in both cases: a skill that does not hurt must cause no loss at all before any poison.
    EXPECT_EQ(seen.firstLoss, skill.hurts ? damage : 0);
    EXPECT_TRUE(seen.wasKnocked || !skill.knocksDown);
    EXPECT_TRUE(seen.onFoe.contains(skill.onFoe));
    EXPECT_TRUE(seen.onSelf.contains(skill.onSelf));
    EXPECT_TRUE(seen.projectiles.contains(skill.projectile));
    EXPECT_TRUE(seen.effects.contains(skill.effect));
    EXPECT_GE(seen.furthest, std::abs(skill.moves));
    // Without rest the second pass would begin in the middle of the first, so a failure ends the
    // test here.
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(SimulateUntil([] { return me().data->BuffCount() + foe().data->BuffCount() == 0; }));
  }
  EXPECT_FALSE(HasAPoolGrown<Projectile>()) << "the second cast reuses the first's copy";
}

TEST_P(EverySkill, IsStoppedByAHitOrASilenceDuringTheCast) {
  const Case& skill = GetParam();
  StandAt({skill.gap});
  // Long enough to come between, even for a skill that has no cast.
  Data_Skill::GetData(skill.skillID)->CastingTime = 0.5f;

  // Both interruptions come 0.2 seconds into a cast that lasts 0.5, and neither may let any of the
  // effect through.
  for (const bool isSilenced : {false, true}) {
    SCOPED_TRACE(isSilenced ? "silenced" : "hit");
    me().node().SetX(0);
    Cast(skill.skillID);
    Simulate(0.2f);
    if (isSilenced) {
      Give(me(), BuffType::Silence, 0, 1);
    } else {
      RoleManager::Attack(foe(), me(), AttackType::Far, 1, 0, false, true);
    }
    // Has to stay false for the whole two seconds: the caster never gains the skill's own buff,
    // and the opponent never gets a buff of any kind.
    EXPECT_FALSE(SimulateUntil([&] { return me().data->HasBuff(skill.onSelf) || foe().data->BuffCount() > 0; }, 2));
    EXPECT_TRUE(Settle());
    EXPECT_EQ(HpLost(foe()), 0);
  }
}

TEST_P(EverySkill, EndsWhenNoOpponentIsLeft) {
  StandAt({5});
  // Down, but without ending the round.
  foe().data->curHp = 0;
  // Health of 0 alone would leave the opponent in its last action, so it is also stopped before
  // the cast.
  foe().Stop();
  Cast(GetParam().skillID);
  EXPECT_TRUE(SimulateUntil([] { return IsAtRest(me()); }));
  // Equal counts mean that the only projectiles left are needlehorns, which do not end by
  // themselves. Every other kind must be gone.
  EXPECT_TRUE(SimulateUntil([] { return Showing<Projectile>().size() == Showing<UnitNeedlehorn>().size(); }));
}

// Names each instance after its skill ID, so a failure tells which row of the table it belongs to.
INSTANTIATE_TEST_SUITE_P(, EverySkill, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::to_string(info.param.skillID); });

}  // namespace
}  // namespace pomble
