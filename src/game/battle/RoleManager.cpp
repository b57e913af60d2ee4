/*
 * Resolves blows, direct damage, healing and death, and announces each on the message bus. Attack
 * first checks whether the blow can land, lets ResolveHit work out the damage and its side
 * effects, and then sends the notices. It takes off no HP itself: the final damage travels in the
 * Hit notice, which the receiver hears first. Damaged is the plain path, which calls the receiver
 * directly and is also used for reflected damage.
 */
#include "game/battle/RoleManager.h"

#include "game/arena/DamageEffect.h"
#include "game/battle/DamageNumber.h"
#include "game/battle/EffectManager.h"
#include "game/battle/Impact.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/Stage.h"
#include "game/battle/UnitFighter.h"
#include "game/core/ScenarioManager.h"
#include "game/data/Data_Config.h"
#include "game/services/ClipcastController.h"

namespace pomble {
namespace {

constexpr int kDeathClipScore = 50;
constexpr Impact kHitImpact{
    .timeScale = 0.7f, .hold = 0.05f, .isReplace = false, .shakeTime = 0.07f, .shakePower = 1.3f};
constexpr Impact kCriticalImpact{
    .timeScale = 0.5f, .hold = 0.1f, .isReplace = false, .shakeTime = 0.1f, .shakePower = 2};
constexpr Impact kDeathImpact{.timeScale = 0.2f, .hold = 0.3f, .fade = 0.3f};
constexpr float kRoarRange = 2;

int Scaled(int amount, float factor) { return static_cast<int>(amount * factor); }

// Compares only the facing: a guard holds when the two look in opposite directions, and fails
// against a blow from behind, where both look the same way.
bool IsGuarding(const UnitFighter& receiver, const UnitFighter& sender) {
  return receiver.anim->curMotion == UnitMotion::Guard && sender.IsLookLeft() != receiver.IsLookLeft();
}

/// Answers whether there was a charge to spend.
bool SpendShieldCharge(UnitFighter& unit) {
  if (unit.data->Shield <= 0) return false;
  // Spending the last charge also ends the buff and hides its mark, so neither outlives the
  // shield.
  if (--unit.data->Shield == 0) {
    RoleManager::RemoveBuff(unit, BuffType::Shield);
    unit.HideMark(EffectType::WaterShield);
  }
  return true;
}

/// A blow wakes a sleeper, and hurts it more.
int WakeUp(UnitFighter& receiver, int dmg) {
  if (!receiver.data->HasBuff(BuffType::Sleep)) return dmg;
  RoleManager::RemoveBuff(receiver, BuffType::Sleep);
  return RoundToInt(Data_Config::GetData(ConfigType::SLEEP_CRITICAL) * dmg);
}

/// The totem sets that answer being hit.
void ApplyReceiverSets(UnitFighter& sender, UnitFighter& receiver) {
  if (const auto roar = receiver.data->GetTotemSet(TotemSetEffect::Roar)) {
    const int period = static_cast<int>(roar->SetEffectValue);
    // A period of 3 answers hits 3, 6 and 9. An effect value below 1 is cut to 0, which must be
    // caught before the modulo.
    if (period != 0 && receiver.data->curHitCount % period == 0) {
      for (const auto& other : IngameEnv::instance->livingFighters()) {
        const bool isNear = IngameEnv::instance->HasUnit(receiver, *other, kRoarRange);
        if (isNear && other->colBody->enabled()) other->Act(UnitAction::Knock, true);
      }
      RoleManager::ApplySetBuff(*roar, receiver, 1);
    }
  }
  const auto armour = receiver.data->GetTotemSet(TotemSetEffect::SuperAmor);
  // The value is a chance: 0.25 answers about one hit in four.
  if (armour && Random::Value() <= armour->SetEffectValue) {
    RoleManager::ApplyBuff(receiver, InDataBuff::Create(sender, armour->BuffID1));
  }
}

/// The story needs the first tier-up match lost and the second won.
int ScaleForTutorial(const UnitFighter& sender, const UnitFighter& receiver, int dmg) {
  using enum MainScenarioType;
  if (ScenarioManager::IsComplete(TUTO_END)) return dmg;
  const auto step = static_cast<MainScenarioType>(ScenarioManager::curMainScenario());
  const bool isPlayer = sender.data->slot == GameManager::currentStage->SelectFighter;
  // A blow that would kill is dropped to 0 rather than reduced. A hit of 45 scaled to 31 does
  // nothing against 30 HP, but goes through against 32.
  const auto neverFatal = [&receiver](int amount) { return receiver.data->curHp <= amount ? 0 : amount; };
  if (step >= TUTO_TIERUP_0 && step <= TUTO_TIERUP_4)
    return isPlayer ? neverFatal(Scaled(dmg, 0.7f)) : Scaled(dmg, 1.3f);
  if (step >= TUTO_TIERUP2_0 && step <= TUTO_TIERUP2_3)
    return isPlayer ? Scaled(dmg, 1.4f) : neverFatal(Scaled(dmg, 0.6f));
  return dmg;
}

void StealStamina(UnitFighter& sender) {
  if (const auto steal = sender.data->GetBuff(BuffType::StaminaSteal)) sender.GainStamina(steal->buffValue);
}

void Reflect(UnitFighter& sender, UnitFighter& receiver, int dmg) {
  const auto mirror = receiver.data->GetBuff(BuffType::Reflection);
  // A blow that would kill is not reflected. The damage goes back through Damaged and not Attack,
  // so two mirrors do not bounce one blow between them.
  if (!mirror || receiver.data->curHp <= dmg) return;
  RoleManager::Damaged(receiver, sender, Scaled(dmg, mirror->buffValue), false);
  EffectManager::ShowHit(sender.position());
}

/// Shows a blow that got through, runs everything that it sets off, and answers its final damage.
int ResolveHit(UnitFighter& sender, UnitFighter& receiver, AttackType atkType, int dmg) {
  // Counted before the receiver's sets are asked, so the first hit is number 1.
  ++receiver.data->curHitCount;
  // The multipliers build on each other in this order: sleep, critical, extra damage taken, then
  // the sender's sets. A blow of 20 with a critical power of 1.5 becomes 30, and an OverDamage of
  // 0.1 makes it 33.
  dmg = WakeUp(receiver, dmg);
  const bool isCritical = Random::Value() < sender.GetStatus(UnitStatus::CriProb);
  if (isCritical) dmg = RoundToInt(sender.GetStatus(UnitStatus::CriPower) * dmg);
  (isCritical ? kCriticalImpact : kHitImpact).Play();
  dmg += Scaled(dmg, receiver.GetStatus(UnitStatus::OverDamage));
  // No set can push a landed blow below 1. Only the tutorial scaling further down can still make
  // it 0.
  dmg = std::max(1, RoleManager::ApplySetEffect(sender, receiver, atkType, dmg));
  ApplyReceiverSets(sender, receiver);

  EffectManager::ShowHit(receiver.position());
  DamageEffect::Show(DamageNumberPosition(receiver), dmg, isCritical ? DamageType::Critical : DamageType::Damage);
  RoleManager::Heal(sender, Scaled(dmg, sender.GetStatus(UnitStatus::DrainPower)), true);

  // Comes after the number is shown and the drain is paid, so both use the unscaled damage, while
  // the reflection and the notices use the scaled one.
  dmg = ScaleForTutorial(sender, receiver, dmg);
  StealStamina(sender);
  Reflect(sender, receiver, dmg);
  return dmg;
}

}  // namespace

bool RoleManager::Attack(const Ref<UnitFighter>& sender, UnitFighter& receiver, AttackType atkType, int dmg,
                         float knockPower, bool isGuardable, bool isRangeAtk) {
  if (!sender) return false;
  const bool isFrozen = receiver.data->HasBuff(BuffType::Frozen);
  // A fighter being knocked cannot be hit again, unless it is frozen.
  if (receiver.data->curAction == UnitAction::Knock && !isFrozen) return false;

  // The shield is asked first, so a charge is spent even when a guard would have stopped the blow,
  // and it also stops blows that cannot be guarded. A frozen fighter cannot guard but keeps its
  // shield.
  if (SpendShieldCharge(receiver) || (isGuardable && !isFrozen && IsGuarding(receiver, *sender))) {
    EffectManager::ShowDefend(receiver.position());
    if (!isRangeAtk) NotiMsgWithTarget({MsgType::NormalAttackFail, sender, receiver}, *sender);
    NotiMsgWithTarget({MsgType::Block, sender, receiver}, receiver);
    return false;
  }

  // The fields are filled in order, so the sender's stats are read after everything that the hit
  // set off.
  const MsgDataAttack hit{
      .dmg = ResolveHit(*sender, receiver, atkType, dmg),
      .stiffDelay = sender->GetStatus(UnitStatus::StiffDelay),
      .knockPower = sender->GetStatus(UnitStatus::KnockPower) + knockPower,
  };
  if (!isRangeAtk) NotiMsgWithTarget({MsgType::NormalAttack, sender, receiver, hit}, *sender);
  NotiMsgWithTarget({MsgType::Hit, sender, receiver, hit}, receiver);
  return true;
}

void RoleManager::Damaged(const Ref<UnitFighter>& sender, UnitFighter& receiver, int dmg, bool isStiff) {
  if (!receiver.isAlive()) return;
  // Even damage that was rounded down to 0 costs 1 HP.
  dmg = std::max(1, dmg);
  DamageEffect::Show(DamageNumberPosition(receiver), dmg, DamageType::Damage);
  receiver.Damaged(dmg, isStiff, sender);
  // Unlike the Hit notice from Attack, this one carries no data, so a listener must check before
  // reading MsgDataAttack.
  NotiMsg({MsgType::Hit, sender, receiver});
}

void RoleManager::Heal(UnitFighter& target, int val, bool isShowEffect) {
  if (val == 0 || !target.isAlive()) return;
  if (isShowEffect) DamageEffect::Show(DamageNumberPosition(target), val, DamageType::Recovery);
  // HP stops at the maximum, but the number shown is the full amount: healing 30 at 90 of 100 HP
  // shows 30 and adds 10.
  target.data->curHp = std::min<float>(target.data->curHp + val, target.data->Hp);
  NotiMsg({MsgType::Heal, target, target});
}

void RoleManager::Dead(const Ref<UnitFighter>& attacker, UnitFighter& target) {
  ClipcastController::Instance->SetScore(kDeathClipScore);
  // The slow motion of a death is played only when the fight goes on; otherwise the battle is
  // ended instead.
  if (IngameEnv::instance->IsEndRound() || IngameEnv::instance->IsEndGame()) {
    EndBattle();
  } else {
    kDeathImpact.Play();
  }
  // Runs before the notice, so listeners hear of the death after the target has handled it.
  target.Dead();
  NotiMsgWithTarget({MsgType::Dead, attacker, target}, target);
}

void RoleManager::EndBattle() { IngameEnv::instance->EndBattle(IngameEnv::instance->firstLivingFighter()); }

}  // namespace pomble
