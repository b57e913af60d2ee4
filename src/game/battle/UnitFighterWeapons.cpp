/*
 * Moves weapons between the hand, a stash with room for one, the floor and the pool.
 * DropWeapon(UnitWeapon&) gives the weapon away but leaves `weapon` and `invenWeapon` alone, so a
 * caller must empty the stash beforehand or equip something straight afterwards. EquipWeapon is
 * where the hand changes, and the paths that lose a held weapon end there, so that the hand is not
 * left with one that is gone.
 */
#include "game/battle/ResourceIngame.h"
#include "game/battle/RoleManager.h"
#include "game/battle/ThrowItem.h"
#include "game/battle/UnitFighter.h"
#include "game/battle/UnitItem.h"
#include "game/core/ResourceCommon.h"
#include "game/core/SoundManager.h"

namespace pomble {
namespace {

/// Just behind the hand that holds it.
constexpr float kWeaponZ = 0.001f;
constexpr float kDropHeight = 10;

}  // namespace

bool UnitFighter::IsSubWeapon() const {
  const WeaponType type = weapon->type();
  return type == WeaponType::Shield || type == WeaponType::Blow;
}

void UnitFighter::GetWeapon(UnitWeapon& targetWeapon) {
  if (const auto pierce = data->GetTotemSet(TotemSetEffect::Pierce)) {
    if (targetWeapon.type() == WeaponType::Bow) {
      RoleManager::ApplySetBuff(*pierce, *this, 1);
    } else {
      data->RemoveBuff(BuffType::CriPower);
    }
  }
  // The stash has one place, so its old content falls to the floor even when the new weapon goes
  // into the hand.
  if (invenWeapon) DropWeapon(*std::exchange(invenWeapon, nullptr));
  // A busy fighter keeps what it holds, so the action in progress does not lose its weapon.
  if (!isFree()) {
    invenWeapon = targetWeapon;
    return;
  }
  if (holdsFloorWeapon()) DropWeapon(*weapon);
  EquipWeapon(targetWeapon);
}

void UnitFighter::EquipWeapon(UnitWeapon& targetWeapon) {
  if (weapon && weapon != &targetWeapon) weapon->SetActive(false);
  weapon = targetWeapon;
  Node& held = targetWeapon.node();
  // Parented first, because the values below are relative to the arm.
  held.SetParent(trnMainArm);
  held.SetScale(1);
  held.SetLocalPosition({});
  held.SetLocalZ(kWeaponZ);
  held.SetLocalRotation(0);
  held.SetActive(true);
}

void UnitFighter::EquipStashOrDefault() {
  // The exchange empties the stash, so that one weapon is never in both places.
  EquipWeapon(invenWeapon ? *std::exchange(invenWeapon, nullptr) : *defaultWeapon);
}

void UnitFighter::ChangeWeapon(WeaponType weaponType) {
  if (weaponType == WeaponType::Shield || weaponType == WeaponType::Blow) return EquipSubWeapon(weaponType);
  // With no stash and no sub weapon out, there is nothing to bring back, and a picked-up weapon
  // stays in the hand.
  if (weaponType != WeaponType::DefaultWeapon || !(invenWeapon || IsSubWeapon())) return;
  if (holdsFloorWeapon()) DropWeapon(*weapon);
  EquipStashOrDefault();
}

void UnitFighter::EquipSubWeapon(WeaponType weaponType) {
  if (holdsFloorWeapon()) {
    // A full stash keeps its weapon, and the one in the hand falls instead.
    if (invenWeapon) {
      DropWeapon(*weapon);
    } else {
      invenWeapon = weapon;
    }
  }
  // The first use creates an empty entry, which the next line fills. Later uses find the same
  // weapon again.
  Ref<UnitWeapon>& subWeapon = mWeaponDic[weaponType];
  if (!subWeapon) subWeapon = ResourceCommon::GetWeapon(weaponType, nullptr);
  EquipWeapon(*subWeapon);
}

void UnitFighter::DropWeapon() {
  if (invenWeapon) DropWeapon(*std::exchange(invenWeapon, nullptr));
  if (!holdsFloorWeapon()) return;
  DropWeapon(*weapon);
  EquipWeapon(*defaultWeapon);
}

void UnitFighter::DropWeapon(UnitWeapon& targetWeapon) {
  OnWeaponLost(targetWeapon);
  const auto item = ResourceIngame::Get<UnitItem>();
  // The item must take the data and the remaining uses before the weapon goes back to the pool.
  item->SetData(*targetWeapon.data, targetWeapon.remainCount);
  item->Toss(position(), kDropHeight);
  ResourceCommon::ReturnWeapon(targetWeapon);
}

void UnitFighter::Throw() {
  // With its own or a sub weapon in the hand, the fighter throws the stashed one, or nothing.
  if (!holdsFloorWeapon()) {
    if (!invenWeapon) return;
    EquipStashOrDefault();
  }
  OnWeaponLost(*weapon);
  const bool isLight = weapon->type() == WeaponType::Throw || weapon->type() == WeaponType::Spear;
  SoundManager::instance()->PlaySFX(isLight ? SFXType::ItemThrow1 : SFXType::ItemThrow2);
  // Read while the weapon is still in the hand, since its power counts towards the damage.
  const int dmg = static_cast<int>(GetStatus(UnitStatus::AtkPower));
  ResourceIngame::Get<ThrowItem>()->ThrowWeapon(*weapon, *this, ThrowItem::AimOf(*this), dmg);
  ResourceCommon::ReturnWeapon(weapon);
  EquipStashOrDefault();
}

void UnitFighter::UseWeapon() {
  // The own weapon and sub weapons do not wear.
  if (!holdsFloorWeapon() || weapon->Use() > 0) return;
  OnWeaponLost(*weapon);
  EquipStashOrDefault();
}

void UnitFighter::OnWeaponLost(const UnitWeapon& lost) {
  if (lost.type() == WeaponType::Bow && data->GetTotemSet(TotemSetEffect::Pierce)) data->RemoveBuff(BuffType::CriPower);
}

}  // namespace pomble
