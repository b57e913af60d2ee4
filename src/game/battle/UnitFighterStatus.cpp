/*
 * Works out a fighter's present values from its own figures in `data`, the weapon that counts for
 * it and its buffs. GetStatus calculates afresh on each call, so a new weapon or buff shows at the
 * next reading. Walking speed is different: `data->curSpeed` keeps the value from the start of the
 * walk, and RefreshStatus has to renew it when a speed buff comes or goes. The remaining methods
 * decide when stamina returns and cap it.
 */
#include "game/battle/UnitFighter.h"
#include "game/data/ConfigData.h"
#include "game/data/Data_Config.h"
#include "game/data/Data_Item.h"

namespace pomble {
namespace {

/// In the order in which they apply.
constexpr BuffType kSpeedBuffs[] = {BuffType::Swamp, BuffType::WaterFall, BuffType::Speed, BuffType::Rage,
                                    BuffType::MoveItemSpeed};

}  // namespace

// A shield or blowpipe lends no values of its own. While one is out, the stashed weapon counts, or
// failing that the fighter's own.
const UnitWeapon& UnitFighter::statusWeapon() const {
  if (!IsSubWeapon()) return *weapon;
  return invenWeapon ? *invenWeapon : *defaultWeapon;
}

float UnitFighter::AttackPower() const {
  const UnitWeapon& held = statusWeapon();
  const float base = held.data->atkPower();
  float power = base;
  // The fighter's own weapon gets neither the item bonus nor the tribe's preference.
  if (defaultWeapon != &held) {
    if (const auto& item = held.data->userItemData) power += power * item->bonusValue1;
    const auto item = Data_Item::GetData(held.data->ItemID);
    const auto tribe = data->fighterData->tribeData();
    if (item->GetPreference(static_cast<ItemType>(tribe->GoodItem))) {
      // Taken from the base, not from the raised power. With a base of 100, an item bonus of 0.2
      // and a preference of 0.1, the sum is 100 + 20 + 10 = 130. If an item matches both tastes,
      // the good one wins.
      power += base * ConfigData::PREFERENCE_WEAPON_VALUE;
    } else if (item->GetPreference(static_cast<ItemType>(tribe->BadItem))) {
      power -= base * ConfigData::PREFERENCE_WEAPON_VALUE;
    }
  }
  // The fighter's own AtkPower joins after the preference, which therefore does not scale it, but
  // before the buffs, which do.
  power = data->ApplyBuffStatus(BuffType::AtkPower, power + data->AtkPower);
  power = data->ApplyBuffStatus(BuffType::SuddenDeathAtk, power);
  // Rage comes last and multiplies all of the above: 130 with a buffValue of 0.5 becomes 195.
  if (const auto rage = data->GetBuff(BuffType::Rage)) power += power * rage->buffValue;
  return power;
}

float UnitFighter::GetStatus(UnitStatus status) const {
  const InDataFighter& own = *data;
  const auto gear = [this]() -> const Data_Equip& { return *statusWeapon().data; };
  // Applies the buffs from left to right, each to the result of the one before, so the order of
  // the arguments can matter.
  const auto buffed = [&own](float value, auto... types) {
    ((value = own.ApplyBuffStatus(types, value)), ...);
    return value;
  };
  switch (status) {
    case UnitStatus::AtkPower:
      return AttackPower();
    case UnitStatus::Hp:
      return own.Hp;
    case UnitStatus::Speed: {
      float speed = own.Speed + gear().Speed;
      for (const BuffType type : kSpeedBuffs) speed = own.ApplyBuffStatus(type, speed);
      // Move multiplies its direction by this value, so a negative speed would send the fighter
      // the wrong way.
      return own.isMovable ? std::max(0.0f, speed) : 0;
    }
    case UnitStatus::AtkRange:
      // The weapon alone sets the range; the fighter adds nothing.
      return gear().AtkRange;
    case UnitStatus::AtkRate:
      return buffed(own.AtkRate + gear().AtkRate, BuffType::AtkRate, BuffType::Rage);
    case UnitStatus::KnockPower:
      return own.KnockPower + gear().KnockPower;
    case UnitStatus::StiffDelay:
      return own.StiffDelay + gear().StiffDelay;
    case UnitStatus::Stamina:
      return own.MaxStamina;
    case UnitStatus::Casting:
      return own.Casting;
    case UnitStatus::RecoveryStamina:
      return buffed(own.RecoveryStamina, BuffType::Stamina, BuffType::InfinityStamina);
    case UnitStatus::RecoveryHp:
      return own.RecoveryHp;
    case UnitStatus::CriProb:
      return own.CriProb;
    case UnitStatus::CriPower:
      return buffed(own.CriPower, BuffType::CriPower);
    case UnitStatus::DrainPower:
      return own.DrainPower;
    case UnitStatus::ResistAll:
      return own.ResistAll;
    case UnitStatus::ResistStun:
      return own.ResistStun;
    case UnitStatus::ResistLightning:
      return buffed(own.ResistLightning, BuffType::ElectricAmor);
    case UnitStatus::ResistPoison:
      return own.ResistPoison;
    case UnitStatus::ResistBurn:
      return buffed(own.ResistBurn, BuffType::ResistBurn);
    case UnitStatus::ResistFear:
      return own.ResistFear;
    case UnitStatus::ResistSleep:
      return own.ResistSleep;
    case UnitStatus::ResistSilence:
      return own.ResistSilence;
    case UnitStatus::ResistFrozen:
      return own.ResistFrozen;
    case UnitStatus::Shield:
      return own.Shield;
    case UnitStatus::OverDamage:
      return own.OverDamage + (own.HasBuff(BuffType::Rage) ? Data_Config::GetData(ConfigType::RAGE_DAMAGE_BONUS) : 0);
    default:
      return 0;
  }
}

void UnitFighter::RefreshStatus(BuffType type) {
  // A standing fighter has no walk to correct, and other buffs do not change the speed.
  if (data->curSpeed == 0 || std::ranges::find(kSpeedBuffs, type) == std::end(kSpeedBuffs)) return;
  // Keeps the direction and replaces the size. If the status is 0 the walk ends, and a later
  // refresh cannot resume it, since the direction is lost with it.
  data->curSpeed = Sign(data->curSpeed) * GetStatus(UnitStatus::Speed);
}

bool UnitFighter::isFree() const { return ConfigData::allowActSet.contains(data->curAction); }

bool UnitFighter::isRestable() const {
  // Tested first, so a frozen fighter recovers even when it is tired.
  if (data->HasBuff(BuffType::Frozen)) return true;
  if (data->isTired || data->HasBuff(BuffType::Tired)) return false;
  const UnitAction action = data->curAction;
  return isFree() || action == UnitAction::Stiff || action == UnitAction::Shield || action == UnitAction::Knock;
}

void UnitFighter::GainStamina(float amount) {
  // Anything above the maximum is lost: 95 + 5 with a maximum of 98 gives 98.
  data->curStamina = std::min<float>(data->curStamina + amount, data->MaxStamina);
}

}  // namespace pomble
