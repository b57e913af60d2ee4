/*
 * Hands weapons to fighters and brings miracles and gifts into the arena. Both UseMiracle and
 * CrowdDropItem end in DropItem, which takes an item, fills it, shows it and sets it moving;
 * spells skip that path and are shown at once where they were aimed.
 */
#include "game/arena/ItemTalkbox.h"
#include "game/battle/ActBase.h"
#include "game/battle/EffectManager.h"
#include "game/battle/ResourceIngame.h"
#include "game/battle/RoleManager.h"
#include "game/battle/UnitFighter.h"
#include "game/battle/UnitItem.h"
#include "game/core/SoundManager.h"
#include "game/skills/SpellBase.h"

namespace pomble {
namespace {

constexpr float kSkyY = 7;
constexpr Vec2 kFallVelocity{0, -10};
/// With these a gift from the stands comes down near its target.
constexpr float kGiftSpeedPerUnit = 1.55f;
constexpr float kGiftLift = 16;

void DropItem(const Shared<UserItemData>& data, Vec2 pos, Vec2 velocity) {
  const auto item = ResourceIngame::Get<UnitItem>();
  item->SetData(data);
  item->Show(pos);
  item->rigid->SetVelocity(velocity);
}

}  // namespace

// The count and the act are set on the weapon before the fighter receives it, and the GetWeapon
// message goes out after that.
void RoleManager::GetWeapon(UnitFighter& target, UnitWeapon& weapon, int remainCount) {
  weapon.remainCount = remainCount;
  weapon.act = ActBase::GetWeaponAct(weapon.type(), target);
  target.GetWeapon(weapon);
  if (weapon.data->userItemData) {
    target.talkbox->Show_GetItem(*weapon.data->userItemData);
  } else {
    target.talkbox->Show_GetItem(weapon.data->ItemID);
  }
  NotiMsg({MsgType::GetWeapon, target, target});
}

void RoleManager::RemoveWeapon(UnitFighter& target, const UnitWeapon& weapon) {
  const auto pierce = target.data->GetTotemSet(TotemSetEffect::Pierce);
  // Losing a bow gives the fighter its own Pierce buffs; other weapons only raise the message.
  if (pierce && weapon.type() == WeaponType::Bow) ApplySetBuff(*pierce, target, 1);
  NotiMsg({MsgType::RemoveWeapon, target, target});
}

void RoleManager::UseMiracle(const Shared<UserItemData>& data, Vec2 pos, bool isPlayer) {
  // Written to the shared data itself, so whoever else holds it sees the change too.
  data->isPlayer = isPlayer;
  if (Data_Item::GetData(data->ItemID)->itemType() == ItemType::Spell) {
    ResourceIngame::GetSpell(data->ItemID)->Show(data, pos);
    EffectManager::ShowEffect(EffectType::MiracleImpact, pos);
  } else {
    // Only the aimed x counts for an item: it starts at the sky height and falls straight down.
    DropItem(data, {pos.x, kSkyY}, kFallVelocity);
    EffectManager::ShowEffect(EffectType::MiracleImpact, {pos.x, kSkyY}, {1.5f, 1.5f});
  }
  SoundManager::instance()->PlaySFX(SFXType::MiracleEquip);
}

void RoleManager::CrowdDropItem(const Shared<UserItemData>& data, Vec2 startPos, Vec2 targetPos) {
  // The sideways speed grows with the distance while the lift stays the same: a target 10 units to
  // the right gives a velocity of 15.5 across and 16 up.
  DropItem(data, startPos, {(targetPos.x - startPos.x) * kGiftSpeedPerUnit, kGiftLift});
}

}  // namespace pomble
