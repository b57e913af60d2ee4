/*
 * Turns what the weapon's collider overlaps into blows, and counts down its uses. Init sets the
 * picture, the buff and the striking shape; AttackUnit then sends whoever GetTargets finds through
 * RoleManager. Striking and spending are separate, so a blow costs nothing until Use is called.
 * Init leaves remainCount alone, and whoever hands out the weapon must set it.
 */
#include "game/battle/UnitWeapon.h"

#include "game/battle/EffectManager.h"
#include "game/battle/Impact.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/RoleManager.h"
#include "game/battle/UnitFighter.h"
#include "game/core/NameHash.h"
#include "game/core/ResourceCommon.h"
#include "game/data/Data_Item.h"

namespace pomble {
namespace {

constexpr float kWidth = 0.4f;
constexpr Impact kBreakImpact{
    .timeScale = 0.1f, .hold = 0.3f, .fade = 0.3f, .shakeTime = 0.6f, .shakePower = 2, .shakeDirection = {1, 0}};

}  // namespace

POMBLE_COMPONENT(UnitWeapon);

void UnitWeapon::Bind(Binder& bind) {
  bind.Self(col);
  BIND(sprRenderer);
}

void UnitWeapon::Init(const Shared<Data_Equip>& info, const Shared<UserItemData>& userItem) {
  data = info;
  sprRenderer->sprite = ResourceCommon::GetItemImage(info->ItemImage);

  // The record passed in goes before the one on the row. With neither, the buff ID is 0, which
  // also keeps the code below from reading an empty `item`.
  const auto item = userItem ? userItem : info->userItemData;
  mBuffID = item ? Data_Item::GetData(item->ItemID)->BuffID2 : 0;
  if (mBuffID != 0) {
    const float fixedValue = Data_Buff::GetData(mBuffID)->DefaultValue;
    // Unlike the Equip buffs in UnitItem::Arm, Value2 is not multiplied by attack power here.
    mBuffValue = fixedValue != 0 ? fixedValue : item->levelData()->Value2;
  }

  // The striking shape starts a little behind the grip and grows with the reach.
  col->extent = {kWidth, info->AtkRange + 0.1f};
  // Each 0.4 of reach beyond 1 moves the shape 0.21 further out: a reach of 1.8 gives 0.35 + 2 *
  // 0.21 = 0.77, while 1 or less stays at 0.35.
  col->offset = {0, 0.35f + std::max(0.0f, info->AtkRange - 1) / 0.4f * 0.21f};
}

WeaponType UnitWeapon::type() const { return data->equipType(); }

std::vector<Ref<UnitFighter>> UnitWeapon::GetTargets(const UnitFighter& holder) const {
  std::vector<Ref<UnitFighter>> targets;
  for (const auto& touched : col->Overlap(NameHash::MASK_FIGHTER)) {
    const auto fighter = IngameEnv::instance->FighterOf(touched);
    if (fighter && fighter != &holder) targets.push_back(fighter);
  }
  return targets;
}

bool UnitWeapon::AttackUnit(UnitFighter& unit, const Shared<InDataBuff>& buff, int dmg, float knockPower,
                            bool isGuardable, AttackType attackType) {
  if (dmg == 0) dmg = static_cast<int>(unit.GetStatus(UnitStatus::AtkPower));
  bool isLanded = false;
  // The targets are gathered before the first blow, so being knocked about neither adds nor
  // removes one.
  for (const auto& target : GetTargets(unit)) {
    isLanded = RoleManager::Attack(unit, *target, attackType, dmg, knockPower, isGuardable, false);
    if (!isLanded) continue;
    if (buff) RoleManager::ApplyBuff(*target, InDataBuff::Create(unit, buff->data->BuffID, buff->buffValue));
    if (mBuffID != 0) RoleManager::ApplyBuff(*target, InDataBuff::Create(unit, mBuffID, mBuffValue));
  }
  return isLanded;
}

int UnitWeapon::Use() {
  // Keeps a spent weapon from being returned to its pool twice.
  if (remainCount <= 0) return 0;
  if (--remainCount > 0) return remainCount;
  if (type() == WeaponType::Swing || type() == WeaponType::Spear) {
    kBreakImpact.Play();
    // Must come before the return, as it reads the place and picture of this object.
    EffectManager::ShowBrokenWeapon(node().position(), node().rotation(), sprRenderer->sprite, true);
  }
  ResourceCommon::ReturnWeapon(this);
  return 0;
}

}  // namespace pomble
