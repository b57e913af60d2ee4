/*
 * Carries out one application of a buff, whether it is the single one at its start or one of many
 * ticks. SetBuff picks the effect by the buff's type and hands the work to small helpers, which
 * heal, hurt, stiffen, show effects or spawn things through the shared managers. The helpers keep
 * no state of their own: timing and removal stay with the code that calls SetBuff. Types that the
 * switch doesn't list do nothing here.
 */
#include "game/battle/EffectManager.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/ResourceIngame.h"
#include "game/battle/RoleManager.h"
#include "game/battle/Systems.h"
#include "game/battle/UnitFighter.h"
#include "game/battle/UnitItem.h"
#include "game/core/SUtil.h"
#include "game/core/SoundManager.h"
#include "game/skills/SpellBase.h"
#include "game/skills/UnitBoomnut.h"

namespace pomble {
namespace {

constexpr float kShockStiffDelay = 0.5f;
constexpr float kElectricArmourRange = 1.6f;
/// What a poison that would kill leaves.
constexpr int kHpLeftByPoison = 2;
constexpr int kBananaPeelItemID = 2002;
constexpr float kBananaTossHeight = 15;
constexpr int kLightningItemID = 2003;
constexpr int kLightningSpellID = 19;
constexpr int kBoomNutSkillID = 11;

/// The HP that the buff's value stands for, if it is a share or a number of them.
std::optional<int> AmountOf(const UnitFighter& unit, const InDataBuff& buff) {
  // The cast drops the fraction: a value of 0.25 on 130 Hp gives 32. Any other apply type has no
  // amount, and the callers decide what that means.
  if (buff.data->applyType() == ApplyType::Percent) return static_cast<int>(buff.buffValue * unit.data->Hp);
  if (buff.data->applyType() == ApplyType::Add) return static_cast<int>(buff.buffValue);
  return std::nullopt;
}

void Heal(UnitFighter& unit, const InDataBuff& buff) {
  SoundManager::instance()->PlaySFX(SFXType::BuffHeal);
  // A buff without an amount still makes a heal call, with 0, whereas Hurt makes no call at all.
  RoleManager::Heal(unit, AmountOf(unit, buff).value_or(0), true);
}

void Hurt(UnitFighter& unit, const InDataBuff& buff) {
  if (const auto amount = AmountOf(unit, buff)) RoleManager::Damaged(buff.sender, unit, *amount, false);
}

void Poison(UnitFighter& unit, const InDataBuff& buff) {
  if (const auto amount = AmountOf(unit, buff)) {
    const float hp = unit.data->curHp;
    // A share of health never kills, not even the last point: every blow takes at least one.
    const bool isSpared = buff.data->applyType() == ApplyType::Percent && *amount >= hp;
    // With 30 HP left, a share of 40 is cut to 28, which leaves 2. At 2 HP the result is 0, which
    // still costs one point. At 1 HP it is -1, and the test below skips the blow. A fixed amount
    // isn't cut, so that kind of poison can kill.
    const int dmg = isSpared ? static_cast<int>(hp) - kHpLeftByPoison : *amount;
    if (!isSpared || std::max(1, dmg) < hp) RoleManager::Damaged(buff.sender, unit, dmg, false);
  }
  SoundManager::instance()->PlaySFX(SFXType::BuffPoison);
}

void Sleep(UnitFighter& unit, const InDataBuff& buff) {
  // The loop is asked for at each tick, and EndBuff stops it when the sleep is over.
  SoundManager::instance()->PlayLoop(SFXType::BuffSleep);
  const auto set = unit.data->GetTotemSet(TotemSetEffect::Sleep);
  // A totem set multiplies the share: 0.25 with a set value of 2 heals half of the Hp status.
  // Without the set the factor is 1.
  const float share = buff.buffValue * (set ? set->SetEffectValue : 1);
  RoleManager::Heal(unit, static_cast<int>(share * unit.GetStatus(UnitStatus::Hp)), true);
}

void Stiffen(UnitFighter& unit, const Ref<UnitFighter>& sender) {
  // Both values are set before the blow, so that they are in place when Damaged runs. The blow
  // itself takes 0 HP and serves only to stiffen.
  unit.data->curKnockPower = 0;
  unit.data->curStiffDelay = kShockStiffDelay;
  unit.Damaged(0, true, sender);
}

void ShowSparks(const UnitFighter& unit) {
  EffectManager::ShowEffect(EffectType::Lightning, unit.position());
  SoundManager::instance()->PlaySFX(SUtil::Random() ? SFXType::Lightning1 : SFXType::Lightning2);
}

void Shock(UnitFighter& unit, const InDataBuff& buff) {
  // A unit whose body collider is off is neither stiffened nor disarmed, but the sparks are shown
  // all the same.
  if (unit.colBody->enabled()) {
    Stiffen(unit, buff.sender);
    // Random::Value above 0.5 makes the drop roughly an even chance.
    if (Random::Value() > 0.5f) unit.DropWeapon();
  }
  ShowSparks(unit);
}

void ShockNeighbours(const UnitFighter& unit) {
  // Here the collider gates everything: while it is off, the armour reaches nobody and shows
  // nothing.
  if (!unit.colBody->enabled()) return;
  for (const auto& other : IngameEnv::instance->unitList) {
    if (!IngameEnv::instance->HasUnit(unit, *other, kElectricArmourRange)) continue;
    // No sender is passed, unlike in Shock, so these blows name no source.
    Stiffen(*other, nullptr);
    ShowSparks(*other);
  }
}

void RunOut(UnitFighter& unit, BuffType type) {
  // Only the clock is moved to its end. DurationProcess then closes the buff and EndBuff does its
  // clean-up, which removing it here would skip. A buff that the unit doesn't have is ignored.
  if (const auto buff = unit.data->GetBuff(type)) buff->curDuration = buff->duration;
}

void Cure(UnitFighter& unit) {
  // Has to come before the removal, after which the Frozen buff could no longer be found and the
  // caught action would not be cancelled.
  if (unit.data->HasBuff(BuffType::Frozen)) unit.CancelAct(true);
  unit.data->RemoveAllDebuff();
}

void TossBananaPeel(const UnitFighter& unit) {
  const auto peel = ResourceIngame::Get<UnitItem>();
  peel->SetData(IngameEnv::instance->GetEnvItemData(kBananaPeelItemID));
  peel->Toss(unit.position(), kBananaTossHeight);
}

void CallLightning(const UnitFighter& unit) {
  const auto item = IngameEnv::instance->GetEnvItemData(kLightningItemID);
  // Set before Show, which is given the item.
  item->isPlayer = true;
  ResourceIngame::GetSpell(kLightningSpellID)->Show(item, unit.position());
}

void SpitBoomnut(UnitFighter& unit, const InDataBuff& buff) {
  Log::Debug("CreateBoom");
  const auto nut = ResourceIngame::Get<UnitBoomnut>();
  // The number handed over is a share of the unit's Hp status, cut to a whole number: 0.25 of 130
  // gives 32.
  nut->Ready(unit, static_cast<int>(unit.GetStatus(UnitStatus::Hp) * buff.buffValue),
             Data_Skill::GetData(kBoomNutSkillID));
  // The nut starts half a unit ahead: with a facing of -1 and the unit at x 2, it appears at x
  // 1.5. It is placed before Fire, so that it doesn't set off from wherever it was.
  nut->node().SetPosition(unit.position() + Vec2{0.5f * unit.facing(), -0.1f}, unit.node().z() - 0.1f);
  nut->Fire();
}

}  // namespace

void SystemBuff::SetBuff(UnitFighter& unit, InDataBuff& buff) {
  const auto show = [&unit](EffectType effect) { EffectManager::ShowEffect(effect, unit.position()); };
  switch (buff.type()) {
    case BuffType::Heal:
    case BuffType::ChannelingHeal:
      return Heal(unit, buff);
    case BuffType::Stun:
      return show(EffectType::Stun);
    case BuffType::Lightning:
      return Shock(unit, buff);
    case BuffType::Poison:
      return Poison(unit, buff);
    case BuffType::Burn:
      SoundManager::instance()->PlayLoop(SFXType::FireLoop);
      return Hurt(unit, buff);
    case BuffType::Damage:
      return Hurt(unit, buff);
    case BuffType::Fear:
      return show(EffectType::Fear);
    case BuffType::Sleep:
      return Sleep(unit, buff);
    case BuffType::Tired:
      return show(EffectType::Tired);
    case BuffType::Silence:
      return show(EffectType::Silence);
    case BuffType::LifeSteal:
      // Adds to a running total, so the amount must be withdrawn when the buff ends. isAdded
      // records that this buff has contributed.
      unit.data->DrainPower += buff.buffValue;
      buff.isAdded = true;
      return;
    case BuffType::Stamina:
      return unit.GainStamina(buff.buffValue);
    case BuffType::AntiLightning:
      return RunOut(unit, BuffType::Lightning);
    case BuffType::AntiStun:
      return RunOut(unit, BuffType::Stun);
    case BuffType::AntiSleep:
      return RunOut(unit, BuffType::Sleep);
    case BuffType::AntiPoison:
      return RunOut(unit, BuffType::Poison);
    case BuffType::AntiFrozen:
      return RunOut(unit, BuffType::Frozen);
    case BuffType::AntiAll:
      return Cure(unit);
    case BuffType::KnockDown:
      return unit.Act(UnitAction::Knock, true);
    case BuffType::Shield:
      // Assigned and not added: a new shield replaces what was left of the old one.
      unit.data->Shield = static_cast<int>(buff.buffValue);
      return;
    case BuffType::ElectricAmor:
      return ShockNeighbours(unit);
    case BuffType::CreateBanana:
      return TossBananaPeel(unit);
    case BuffType::CreateLighting:
      return CallLightning(unit);
    case BuffType::CreateBoom:
      return SpitBoomnut(unit, buff);
    default:
      return;
  }
}

}  // namespace pomble
