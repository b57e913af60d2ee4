/*
 * Gives column spells one shared timeline: gather, show the visual, strike, hold, clear the blur
 * and fade. Process calls OnGather, OnShow and OnStrike along the way and then CheckHit for each
 * fighter found in the column. The subclasses supply the timings, the sounds and what happens to a
 * target.
 */
#include "game/skills/StrikeSpells.h"

#include "game/skills/Combat.h"

namespace pomble {
namespace {

using namespace combat;

constexpr int kImmuneBuffID = 16;

}  // namespace

POMBLE_COMPONENT(SpellLightning);
POMBLE_COMPONENT(SpellFrozen);
POMBLE_COMPONENT(SpellBanItem);
POMBLE_COMPONENT(SpellMirror);
POMBLE_COMPONENT(SpellHealLight);

// The node's name differs from spell to spell, so it is looked up by the name in the traits.
void StrikeSpell::Bind(Binder& bind) { bind.Field(mTraits.visual, mVisual); }

// For SpellLightning the strike comes at about 0.533 seconds, the blur clears at 0.633 and the
// routine ends at 0.733.
Routine StrikeSpell::Process() {
  node().SetPosition({position.x, kGroundY}, mTraits.z);
  mVisual->SetActive(false);
  OnGather();
  co_await Seconds(mTraits.gather);

  mVisual->SetActive(true);
  OnShow();
  co_await Seconds(0.033f);

  OnStrike();
  // Targets are looked up only now, so a fighter who leaves the column while the spell gathers is
  // spared.
  for (const auto& target : FightersInColumn(position.x, mTraits.range)) CheckHit(*target);
  co_await Seconds(mTraits.hold);

  BlurOff();
  co_await Seconds(mTraits.fade);
}

void StrikeSpell::Afflict(UnitFighter& target) const {
  RoleManager::ApplyBuff(target, MakeBuff(target, value(), duration()));
}

void SpellLightning::OnStrike() {
  Sound(SFXType::Thunder1);
  // Blurs here because this spell's OnGather is empty; Process clears it after the hold.
  BlurOn();
  HitStop(0.1f, 0.5f, 0.2f);
  Shake(0.5f, 3);
}

void SpellLightning::CheckHit(UnitFighter& target) const {
  if (const auto set = LastTotemSet(TotemSetEffect::LightningAtk)) {
    // A share of the target's health stat, cut to a whole number: 500 at 0.1 gives 50. Without
    // such a totem set the spell does no damage of its own here.
    const int dmg = static_cast<int>(target.GetStatus(UnitStatus::Hp) * set->SetEffectValue);
    RoleManager::Damaged(nullptr, target, dmg, true);
  }
  RoleManager::RemoveBuff(target, BuffType::Sleep);
  RoleManager::RemoveBuff(target, BuffType::Frozen);
  KnockDown(target);
  RoleManager::ApplyBuff(target, MakeBuff(nullptr, 0, duration()));
}

void SpellFrozen::OnShow() { Sound(SFXType::FrostBall); }

void SpellBanItem::OnShow() { Sound(SFXType::Magic3); }

void SpellBanItem::CheckHit(UnitFighter& target) const {
  Afflict(target);
  target.DropWeapon();
  ShowOn(target, EffectType::BanItemIcon);
}

void SpellMirror::OnGather() {
  BlurOn();
  Sound(SFXType::Mirror);
}

void SpellMirror::CheckHit(UnitFighter& target) const {
  Afflict(target);
  ShowOn(target, EffectType::Mirror);
}

void SpellHealLight::Bind(Binder& bind) {
  // Process needs the visual that the base binds, so this call cannot be dropped.
  StrikeSpell::Bind(bind);
  BIND(trnCoverLight);
}

void SpellHealLight::OnGather() {
  trnCoverLight->SetPosition({}, 0);
  BlurOn();
}

void SpellHealLight::OnStrike() { Sound(SFXType::HealLight); }

void SpellHealLight::CheckHit(UnitFighter& target) const {
  // Has to be asked before the state buffs are removed, while a freeze can still be seen.
  if (target.data->HasBuff(BuffType::Frozen)) target.CancelAct(true);
  target.data->RemoveStateBuff();
  float factor = 1;
  if (const auto set = LastTotemSet(TotemSetEffect::HealRain)) {
    RoleManager::ApplyBuff(target, InDataBuff::Create(nullptr, kImmuneBuffID));
    factor += set->SetEffectValue;
  }
  Sound(SFXType::BuffHeal);
  // The totem set's bonus adds to a factor of 1: a value of 80 with a bonus of 0.5 heals 120.
  RoleManager::Heal(target, RoundToInt(factor * value()), true);
}

}  // namespace pomble
