/*
 * Decides which buffs take hold on a fighter and what its totem sets add to hits and moves.
 * ApplyBuff takes a buff through the resistance roll, then the buff's own odds, and then adds,
 * shows and announces it. Totem sets enter through the two ApplySetEffect overloads, one for a hit
 * and one for an action, and pass their buffs to the same ApplyBuff, so a set's buff can be
 * resisted like another. Two tables pair a buff with the status that guards against it and with
 * the effect that marks its start.
 */
#include "game/arena/DamageEffect.h"
#include "game/battle/DamageNumber.h"
#include "game/battle/EffectManager.h"
#include "game/battle/RoleManager.h"
#include "game/battle/UnitFighter.h"
#include "game/core/SoundManager.h"
#include "game/data/ConfigData.h"

namespace pomble {
namespace {

constexpr int kChargeSkillID = 5;

/// How a fighter withstands one harmful kind of buff.
struct Resistance {
  BuffType buff;
  UnitStatus status;
  /// A fighter that deals this harm through a totem set is proof against it.
  TotemSetEffect proofSet = TotemSetEffect::None;
};

// A buff type without a row here cannot be resisted, not even through ResistAll or Immune, because
// ChanceToResist returns 0 before it reads them.
constexpr Resistance kResistances[] = {
    {BuffType::Stun, UnitStatus::ResistStun},
    {BuffType::Lightning, UnitStatus::ResistLightning},
    {BuffType::Poison, UnitStatus::ResistPoison, TotemSetEffect::Poison},
    {BuffType::Burn, UnitStatus::ResistBurn, TotemSetEffect::Fire},
    {BuffType::Fear, UnitStatus::ResistFear},
    {BuffType::Sleep, UnitStatus::ResistSleep},
    {BuffType::Silence, UnitStatus::ResistSilence},
    {BuffType::Frozen, UnitStatus::ResistFrozen, TotemSetEffect::Frozen},
};

/// What is seen and heard when a buff takes hold.
struct Onset {
  BuffType buff;
  EffectType effect;
  std::optional<SFXType> sound;
};

constexpr Onset kOnsets[] = {
    {BuffType::Stun, EffectType::StunImpact},
    {BuffType::Lightning, EffectType::LightningImpact, SFXType::Lightning1},
    {BuffType::Poison, EffectType::PoisonImpact, SFXType::BuffPoison},
    {BuffType::Burn, EffectType::FireImpact},
    {BuffType::Sleep, EffectType::SleepImpact},
};

// Adds up fractions without a cap. With 0.1 in ResistAll and 0.2 in ResistPoison, poison is
// resisted at 0.3; wearing the poison totem set as well makes it 1.3, which counts as certain.
float ChanceToResist(const UnitFighter& unit, BuffType type) {
  const auto* resistance = std::ranges::find(kResistances, type, &Resistance::buff);
  if (resistance == std::end(kResistances)) return 0;
  float chance = unit.GetStatus(UnitStatus::ResistAll) + unit.GetStatus(resistance->status);
  if (resistance->proofSet != TotemSetEffect::None && unit.data->GetTotemSet(resistance->proofSet)) chance += 1;
  // Immune helps only against types in stateBuffSet; other harmful buffs still face the plain sum.
  if (unit.data->HasBuff(BuffType::Immune) && ConfigData::stateBuffSet.contains(type)) chance += 1;
  return chance;
}

// Types without a row start with neither effect nor sound, and a row may leave out the sound
// alone.
void ShowOnset(const UnitFighter& target, BuffType type) {
  const auto* onset = std::ranges::find(kOnsets, type, &Onset::buff);
  if (onset == std::end(kOnsets)) return;
  EffectManager::ShowEffect(onset->effect, target.trnBodyPivot->position());
  if (onset->sound) SoundManager::instance()->PlaySFX(*onset->sound);
}

Msg BuffNotice(MsgType type, UnitFighter& target, const InDataBuff& buff) {
  return {type, target, target, MsgDataBuff{buff.data->BuffID, buff.data->BuffType, buff.buffValue}};
}

// Works out the damage after one set. The two jump effects discard the incoming damage and use
// attack power instead: power 50 and a set value of 1.5 give 75 whatever dmg was. The two skill
// effects build on the incoming damage.
int DamageWithSet(const Data_TotemSet& set, const UnitFighter& sender, AttackType atkType, int dmg) {
  const auto replaced = [&] { return static_cast<int>(sender.GetStatus(UnitStatus::AtkPower) * set.SetEffectValue); };
  // The bonus is cut to a whole number before it is added: a dmg of 10 with a value of 0.25 gains
  // 2 and becomes 12.
  const int raised = dmg + static_cast<int>(set.SetEffectValue * dmg);
  switch (set.setEffect()) {
    case TotemSetEffect::JumpAttack:
      // A jump attack is told by the sender's current action, so hits of type Jump are left to the
      // Jump set below.
      return atkType != AttackType::Jump && sender.data->curAction == UnitAction::JumpAttack ? replaced() : dmg;
    case TotemSetEffect::Jump:
      return atkType == AttackType::Jump ? replaced() : dmg;
    case TotemSetEffect::PhysicsSkill:
      return ConfigData::atkPhysicsSkillSet.contains(atkType) ? raised : dmg;
    case TotemSetEffect::MagicSkill:
      return ConfigData::atkMagicSkillSet.contains(atkType) ? raised : dmg;
    default:
      return dmg;
  }
}

// Puts the set's buff on the fighter that was hit. Which attack types qualify depends on the
// effect, and ApplyBuff may still turn the buff away.
void InflictSetBuff(const Data_TotemSet& set, UnitFighter& sender, UnitFighter& receiver, AttackType atkType) {
  const bool isCommon = ConfigData::atkCommonSet.contains(atkType);
  const float power = sender.GetStatus(UnitStatus::AtkPower);
  switch (set.setEffect()) {
    case TotemSetEffect::Poison:
      if (ConfigData::atkNearSet.contains(atkType)) RoleManager::ApplySetBuff(set, receiver, power);
      break;
    case TotemSetEffect::Silence:
      if (atkType == AttackType::Far) RoleManager::ApplySetBuff(set, receiver, 1);
      break;
    case TotemSetEffect::Fire:
      // A receiver that already burns is left alone, so further hits do not stack or renew the
      // burn.
      if (isCommon && !receiver.data->HasBuff(BuffType::Burn)) {
        // Created in the sender's name, whereas ApplySetBuff names the bearer itself. Only the
        // first buff of the set is used here.
        RoleManager::ApplyBuff(receiver, InDataBuff::Create(sender, set.BuffID1, set.BuffValue1 * power));
      }
      break;
    case TotemSetEffect::Lightning:
      if (isCommon) RoleManager::ApplySetBuff(set, receiver, 1);
      break;
    case TotemSetEffect::Stun:
    case TotemSetEffect::Frozen:
      // SetEffectValue is a chance here, not a multiplier, and it comes on top of ApplyBuff's own
      // rolls: 0.3 here with a Prob of 0.5 and no resistance lands about 15 times in 100.
      if (isCommon && Random::Value() <= set.SetEffectValue) {
        RoleManager::ApplyBuff(receiver, InDataBuff::Create(sender, set.BuffID1));
      }
      break;
    default:
      break;
  }
}

}  // namespace

// The resistance roll comes first, so "RESIST!!" can appear even for a buff whose own odds would
// have failed. A failure of those odds is silent. Listeners are told last, when the buff has been
// added and the status refreshed.
void RoleManager::ApplyBuff(UnitFighter& target, const Shared<InDataBuff>& buff) {
  if (Resist(target, *buff)) {
    DamageEffect::Show(DamageNumberPosition(target), "RESIST!!", DamageType::Resist);
    return;
  }
  // A Prob of 1 or more skips the roll altogether.
  if (buff->data->Prob < 1 && Random::Value() > buff->data->Prob) return;
  target.data->AddBuff(buff);
  target.RefreshStatus(buff->type());
  ShowOnset(target, buff->type());
  NotiMsg(BuffNotice(MsgType::BuffAdd, target, *buff));
}

bool RoleManager::Resist(UnitFighter& unit, const InDataBuff& buff) {
  const bool isResisted = Random::Value() < ChanceToResist(unit, buff.type());
  NotiMsg({MsgType::BuffResist, unit, unit});
  return isResisted;
}

void RoleManager::RemoveBuff(UnitFighter& target, InDataBuff& buff) {
  target.RefreshStatus(buff.type());
  buff.buffStat = BuffState::End;
  NotiMsg(BuffNotice(MsgType::BuffRemove, target, buff));
}

// Does nothing if the fighter has no buff of that type.
void RoleManager::RemoveBuff(UnitFighter& target, BuffType type) {
  if (const auto buff = target.data->GetBuff(type)) RemoveBuff(target, *buff);
}

// Feeds the damage from one set into the next, so the order of totemSetList matters: a set that
// replaces the damage wipes out a bonus added before it. Buffs are inflicted even by sets that
// leave the damage as it was.
int RoleManager::ApplySetEffect(UnitFighter& sender, UnitFighter& receiver, AttackType atkType, int dmg) {
  for (const auto& set : sender.data->totemSetList) {
    dmg = DamageWithSet(*set, sender, atkType, dmg);
    InflictSetBuff(*set, sender, receiver, atkType);
  }
  return dmg;
}

// Returns true only when a charge set has fired its skill in answer to an attack. The sets after
// it in the list are then not looked at.
bool RoleManager::ApplySetEffect(UnitFighter& unit, UnitAction targetAct) {
  for (const auto& set : unit.data->totemSetList) {
    switch (set->setEffect()) {
      case TotemSetEffect::Charge:
        // This break leaves the switch, not the loop, so a failed roll goes on to the next set.
        if (targetAct != UnitAction::Attack || Random::Value() > set->SetEffectValue) break;
        unit.ExcuteSkill(kChargeSkillID);
        return true;
      case TotemSetEffect::Roll:
        if (targetAct == UnitAction::Roll) ApplySetBuff(*set, unit, 1);
        break;
      case TotemSetEffect::MoveItem:
        // The speed buff lasts only while the action is MoveNearItem: another action passed in
        // here takes it off, and the check below keeps a repeat from adding it twice.
        if (targetAct != UnitAction::MoveNearItem) {
          unit.data->RemoveBuff(BuffType::MoveItemSpeed);
        } else if (!unit.data->HasBuff(BuffType::MoveItemSpeed)) {
          ApplySetBuff(*set, unit, 1);
        }
        break;
      default:
        break;
    }
  }
  return false;
}

void RoleManager::ApplySetBuff(const Data_TotemSet& set, UnitFighter& unit, float mulValue) {
  if (set.BuffID1 != 0) ApplyBuff(unit, InDataBuff::Create(unit, set.BuffID1, set.BuffValue1 * mulValue));
  if (set.BuffID2 != 0) ApplyBuff(unit, InDataBuff::Create(unit, set.BuffID2, set.BuffValue2));
}

}  // namespace pomble
