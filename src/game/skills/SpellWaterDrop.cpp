/*
 * Sends fragments homing in on the caster's fighter, then shields it. Process starts one
 * CoShowEffect routine per fragment, and they share mCompleteFragCount. When the count reaches the
 * number of fragments, those routines stop and Process goes on to hide the fragments and apply the
 * shield.
 */
#include "game/skills/SpellWaterDrop.h"

#include "game/skills/Combat.h"

namespace pomble {
namespace {

using namespace combat;

/// In units a frame.
constexpr float kTopSpeed = 0.9f;
constexpr float kSteering = 0.1f;
constexpr float kStretch = 0.7f;
constexpr float kArrivalDistance = 0.1f;

}  // namespace

POMBLE_COMPONENT(SpellWaterDrop);

void SpellWaterDrop::Bind(Binder& bind) { BIND(frags, light); }

Routine SpellWaterDrop::Process() {
  node().SetPosition(position, 0);
  // Must come before the first fragment starts: with a full count from an earlier run its loop
  // would end at once.
  mCompleteFragCount = 0;
  HideFragments();
  BlurOn();
  HitStop(0.1f, 0.2f, 0.2f);
  const auto fighter = ownFighter();
  Flash(position);
  Sound(SFXType::Magic5);
  Sound(SFXType::TotemBoxOpen);

  for (const auto& fragment : frags) {
    fragment->SetLocalPosition({});
    fragment->SetScale(Random::Range(0.05f, 0.15f));
    fragment->SetActive(true);
    StartRoutine(CoShowEffect(fragment, fighter));
    // Lets the fragments leave one frame apart instead of in a single clump.
    co_await NextFrame();
  }
  co_await Until([this] { return haveAllArrived(); });

  BlurOff(0.2f);
  HideFragments();
  Flash(fighter->position());
  EffectManager::ShowEffect(EffectType::WaterShieldImpact, fighter->position(), {1.5f, 1.5f});
  Shield(*fighter);
  co_await Seconds(1);
}

Routine SpellWaterDrop::CoShowEffect(Ref<Node> fragment, Ref<UnitFighter> target) {
  float speed = Random::Range(0.15f, kTopSpeed);
  const Vec2 size = fragment->scale() * Vec2{0.8f, 1};
  Vec2 direction = Vec2{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)}.normalized();
  bool hasArrived = false;
  // Those that have arrived keep circling until the last one has.
  while (!haveAllArrived()) {
    const Vec2 step = direction * speed;
    fragment->SetPosition(fragment->position() + step);
    co_await NextFrame();

    const Vec2 toTarget = target->position() - fragment->position();
    // The heading turns a tenth of the way each frame: from (0, 1) towards (1, 0) it becomes (0.1,
    // 0.9). It is not normalized again, so a drop slows down in a sharp turn.
    direction = Lerp(direction, toTarget.normalized(), kSteering);
    // Stretches the drop by its pace: a step of 0.9 adds 0.63 to its width. The base size is kept
    // apart so that the stretch does not build up.
    fragment->SetScale(size + Vec2{step.length() * kStretch, 0});
    fragment->SetRotation(AngleOf(direction));
    // Gains 0.9 per second, so the slowest start of 0.15 takes about 0.83 seconds to reach top
    // speed.
    if (speed < kTopSpeed) speed += kTopSpeed * Time::delta();
    // The exchange counts a fragment once, however often it circles back through the target.
    if (toTarget.length() < kArrivalDistance && !std::exchange(hasArrived, true)) ++mCompleteFragCount;
  }
}

void SpellWaterDrop::HideFragments() const {
  for (const auto& fragment : frags) fragment->SetActive(false);
}

void SpellWaterDrop::Flash(Vec2 pos) const {
  // Both flashes use the same light, so a shrink still running from the first must not act on the
  // second.
  Tween::KillAll(light);
  light->SetPosition(pos);
  light->SetScale(2);
  Tween::Scale(light, 0, 0.2f).SetEase(Ease::InBack).SetUnscaled();
}

void SpellWaterDrop::Shield(UnitFighter& fighter) const {
  RoleManager::ApplyBuff(fighter, MakeBuff(nullptr, value(), 0));
  // A reference to the dictionary entry, so the assignment below replaces the old mark there once
  // it has been hidden.
  Ref<EffectItem>& mark = fighter.effectDic[EffectType::WaterShield];
  if (mark) mark->HideParticle();
  mark = EffectManager::ShowBuff(fighter, EffectType::WaterShield);
  Sound(SFXType::WaterShield);
  for (const auto& set : TotemSets(TotemSetEffect::WaterShieldHeal)) {
    // Sets heal one by one, each amount cut to a whole number: 205 health at 0.1 gives 20.
    RoleManager::Heal(fighter, static_cast<int>(fighter.GetStatus(UnitStatus::Hp) * set->SetEffectValue), true);
  }
}

}  // namespace pomble
