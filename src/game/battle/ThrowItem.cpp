/*
 * Flies a projectile, a skill's missile or a thrown weapon in a straight line until it hits, meets
 * something the detector reports, or runs out of time. The two Throw methods and ThrowWeapon share
 * Launch and then add what the flight carries; a stored buff later decides which kind of hit is
 * made. After a hit the object flies on, shatters, or falls as an item that can still be used.
 * Objects are pooled, so each flight must finish through Out, which clears the references and
 * hands the object back.
 */
#include "game/battle/ThrowItem.h"

#include "game/battle/EffectManager.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/IngameTutorial.h"
#include "game/battle/ResourceIngame.h"
#include "game/battle/RoleManager.h"
#include "game/battle/SceneIngame.h"
#include "game/battle/UnitFighter.h"
#include "game/battle/UnitItem.h"
#include "game/core/ResourceCommon.h"
#include "game/core/SoundManager.h"
#include "game/data/ConfigItem.h"

namespace pomble {
namespace {

constexpr float kSpeed = 10;
constexpr float kLifetime = 5;
constexpr float kSpin = 3000;
// Lies beyond the 8 at which fighters are stopped, so the aim is ahead of the fighter even at the
// arena's edge, and Launch gets the right sign from it.
constexpr float kAimX = 10;
constexpr float kStartAhead = 0.5f;
constexpr float kReboundHeight = 15;

}  // namespace

POMBLE_COMPONENT(ThrowItem);

void ThrowItem::Bind(Binder& bind) {
  bind.Self(rigid);
  BIND(sprItem, detector);
  // A shot that carries a buff has no weapon data, so this ends it by shattering.
  detector->OnDetect = Guarded([this](Node&) { ChangeUnitItem(); });
}

Vec2 ThrowItem::AimOf(const UnitFighter& fighter) { return {kAimX * fighter.facing(), fighter.position().y}; }

void ThrowItem::Launch(UnitFighter& fighter, Vec2 targetPos, int dmg, AttackType atkType, Sprite sprite) {
  mFighter = fighter;
  mDmg = dmg;
  mAtkType = atkType;
  // Cleared because a pooled object may keep the count of an earlier throw. ThrowWeapon sets its
  // own count after Launch.
  mRemainCount = 0;
  // Only the side on which the target lies counts; its distance and height don't bend the flight.
  curVelocity = {kSpeed * Sign(targetPos.x - fighter.position().x), 0};

  sprItem->sprite = sprite;
  sprItem->flipX = curVelocity.x < 0;
  // Undoes the shift that ThrowWeapon gives to a tumbling weapon.
  sprItem->node().SetLocalY(0);
  node().SetPosition(fighter.position() + Vec2{kStartAhead * fighter.facing(), 0}, 0);
  node().SetLocalRotation(0);
  SetActive(true);
  rigid->SetVelocity(curVelocity);
  IngameEnv::instance->throwItemList.emplace_back(this);
  // Must follow SetActive, since Out does nothing for an inactive node. At a speed of 10, five
  // seconds allow a flight of about 50 units.
  Out(kLifetime);
}

void ThrowItem::Throw(WeaponType projectile, UnitFighter& fighter, Vec2 targetPos, int dmg,
                      const Shared<Data_Equip>& weapon) {
  Launch(fighter, targetPos, dmg, AttackType::Far, ResourceCommon::GetProjectileImage(projectile));
  mWeaponData = weapon;
}

void ThrowItem::Throw(const Shared<InDataBuff>& buffData, UnitFighter& fighter, Vec2 targetPos, int skillID, int dmg) {
  Launch(fighter, targetPos, dmg, AttackType::Far, ResourceCommon::GetSkillItem(skillID));
  mBuffData = buffData;
}

void ThrowItem::ThrowWeapon(const UnitWeapon& weapon, UnitFighter& fighter, Vec2 targetPos, int dmg) {
  Launch(fighter, targetPos, dmg, AttackType::Throw, weapon.sprRenderer->sprite);
  mWeaponData = weapon.data;
  // The throw costs one use. A weapon with 3 left flies with 2 and can drop as an item; one with 1
  // left flies with 0 and shatters.
  mRemainCount = weapon.remainCount - 1;
  // A spear flies point first; anything else tumbles about its middle.
  if (weapon.type() == WeaponType::Spear) {
    node().SetLocalRotation(fighter.facing() * -90);
  } else {
    // at() throws for a missing key, so a weapon type other than Spear needs a pivot entry before
    // it can be thrown.
    sprItem->node().SetLocalY(ConfigItem::weaponCenterPivotDic.at(weapon.type()));
    rigid->SetAngularVelocity(-fighter.facing() * kSpin);
  }
}

// Set again in each physics step, so that gravity and contacts can't slow or bend the flight.
void ThrowItem::FixedUpdate() { rigid->SetVelocity(curVelocity); }

void ThrowItem::OnTriggerEnter(const Contact& contact) {
  const auto target = IngameEnv::instance->FighterOf(contact.other);
  // Contacts that belong to no fighter are ignored, and so is the thrower, near whom the flight
  // begins.
  if (!target || target == mFighter) return;
  const bool isPiercing = static_cast<bool>(mFighter->data->GetTotemSet(TotemSetEffect::Pierce));
  if (mBuffData) {
    HitWithBuff(*target);
    if (!isPiercing) Out(0);
    return;
  }
  HitWithWeapon(*target);
  // A weapon with uses left stops at its first hit even when the thrower pierces. Piercing only
  // spares shots and weapons that would otherwise shatter.
  if (mRemainCount > 0) {
    ChangeUnitItem();
  } else if (!isPiercing) {
    Shatter();
  }
}

bool ThrowItem::Strike(UnitFighter& target) {
  return RoleManager::Attack(mFighter, target, mAtkType, mDmg, 0, true, true);
}

void ThrowItem::HitWithBuff(UnitFighter& target) {
  const bool facesShot = (node().position().x < target.position().x) == target.IsLookLeft();
  // A guard blocks only from the front: for a shot at x 2 and a target at x 5, the target must
  // look left. The blocked shot is still taken away by the caller unless it pierces.
  if (target.anim->curMotion == UnitMotion::Guard && facesShot) return;
  SoundManager::instance()->PlaySFX(SFXType::HitDefault, 0.5f);
  // A new buff is created for each target, as a piercing shot can hit several.
  RoleManager::ApplyBuff(target, InDataBuff::Create(*mBuffData));
  if (mDmg > 0) Strike(target);
}

void ThrowItem::HitWithWeapon(UnitFighter& target) {
  // Strike stands first so that the blow is dealt whether or not there is a weapon buff. The buff
  // follows only if the blow succeeds and BuffID2 isn't 0.
  if (Strike(target) && mWeaponData && mWeaponData->itemData()->BuffID2 != 0) {
    const auto& record = mWeaponData->userItemData;
    // A Value2 of 0.5 with an AtkPower of 40 gives the buff a value of 20. Weapon data without a
    // user record gives 0.
    const float value = record ? record->levelData()->Value2 * mFighter->GetStatus(UnitStatus::AtkPower) : 0;
    RoleManager::ApplyBuff(target, InDataBuff::Create(mFighter, mWeaponData->itemData()->BuffID2, value));
  }
  SoundManager::instance()->PlaySFX(SFXType::HitDefault);
  if (IsCurrentStep(MainScenarioType::TUTO_MIRACLE_4)) {
    SceneIngame::instance->CheckMainScenario(MainScenarioType::NONE);
  }
}

void ThrowItem::Shatter() {
  // An arrow's picture lies along x, and a weapon's along y.
  const bool isVertical = mAtkType == AttackType::Throw;
  // The effect takes its place, angle and sprite from this object, so it must be shown before Out
  // gives the object back.
  EffectManager::ShowBrokenWeapon(sprItem->node().position(), sprItem->node().rotation(), sprItem->sprite, isVertical);
  Out(0);
}

void ThrowItem::ChangeUnitItem() {
  if (!mWeaponData || mRemainCount <= 0) {
    SoundManager::instance()->PlaySFX(SFXType::WeaponCrash);
    return Shatter();
  }
  const auto item = ResourceIngame::Get<UnitItem>();
  // The weapon data is read here, before Out clears it.
  item->SetData(*mWeaponData, mRemainCount);
  item->Toss(node().position(), kReboundHeight);
  Out(0);
}

void ThrowItem::Out(float time) {
  if (!node().activeSelf()) return;
  // Drops the pending timeout, which could otherwise end a later flight of the same pooled object.
  CancelCalls();
  // A positive time only schedules the end; the clean-up below runs when the delayed call comes
  // back with 0.
  if (time > 0) return CallLater(time, Guarded([this] { Out(0); }));
  mWeaponData = nullptr;
  mBuffData = nullptr;
  mFighter = nullptr;
  // Taken off the list before it is returned, so that the list doesn't hold an object that waits
  // in the pool.
  std::erase(IngameEnv::instance->throwItemList, Ref(this));
  ResourceIngame::Return(*this);
}

}  // namespace pomble
