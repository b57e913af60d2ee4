/*
 * Keeps a pool of ready effects for each type in kLayoutNames and hands them out on request. Load
 * fills the pools and registers ReturnItem with EffectItem::OnReturn; after that the static
 * methods take an item through the shared instance, place it and show it, and it comes back when
 * its Return is called. OnCreate must have set instance, and Load must have run, before an effect
 * is asked for.
 */
#include "game/battle/EffectManager.h"

#include "game/arena/Effect_BrokenWeapon.h"
#include "game/battle/ResourceIngame.h"
#include "game/battle/UnitFighter.h"

namespace pomble {
namespace {

using enum EffectType;

/// Each layout is Prefabs/Effect/Effect_ and this name.
const std::map<EffectType, std::string_view> kLayoutNames{
    {Defend, "Defend"},
    {Dirt, "Dirt"},
    {Hit, "LeafExp"},
    {HugeReward, "HugeReward"},
    {WeaponAfter, "WeaponAfterImage"},
    {Heal, "Heal"},
    {Poison, "Poison"},
    {WeaponSmash, "WeaponSmash"},
    {Stun, "Stun"},
    {Sleep, "Sleep"},
    {Lightning, "Lightning"},
    {Tired, "Tired"},
    {Burn, "Burn"},
    {Angry, "Angry"},
    {Silence, "Silence"},
    {Fear, "Fear"},
    {Broken, "Broken"},
    {Win, "ImpactTwinkle"},
    {Immune, "Immune"},
    {Explosion, "Explosion"},
    {SleepGas, "SleepGas"},
    {Dance, "Dance"},
    {ElectricAmor, "ElectricAmor"},
    {WaterShield, "WaterShield"},
    {IncreaseAtk, "IncreaseAtk"},
    {Frozen, "Frozen"},
    {FrozenBreak, "FrozenBreak"},
    {WeaponPoison, "WeaponPoison"},
    {PoisonImpact, "PoisonImpact"},
    {WeaponLightning, "WeaponLightning"},
    {WeaponFire, "WeaponFire"},
    {FireImpact, "FireImpact"},
    {StunImpact, "StunImpact"},
    {SleepImpact, "SleepImpact"},
    {PowerShotFire, "PowerShotFire"},
    {MagicBoom, "MagicBoom"},
    {LightningImpact, "LightningImpact"},
    {AtkUpIcon, "AtkUp"},
    {AtkDownIcon, "AtkDown"},
    {MoveDownIcon, "MoveDown"},
    {WaterShieldImpact, "WaterShieldImpact"},
    {Mirror, "Mirror"},
    {MiracleImpact, "MiracleImpact"},
    {Revive, "Revive"},
    {BanItemIcon, "BanItem"},
    {WillIcon, "Will"},
    {WeaponDrain, "WeaponDrain"},
    {SunLightCharge, "SunLightCharge"},
    {SunLightImpact, "SunLightImpact"},
    {WebBody, "WebBody"},
};

}  // namespace

POMBLE_COMPONENT(EffectManager);

void EffectManager::Bind(Binder& bind) { BIND(trnParent); }

void EffectManager::OnCreate() { instance = this; }

// Hit gives Prefabs/Effect/Effect_LeafExp; a type without a layout gives an empty string.
std::string EffectManager::PathOf(EffectType type) {
  const auto found = kLayoutNames.find(type);
  return found == kLayoutNames.end() ? "" : fmt::format("Prefabs/Effect/Effect_{}", found->second);
}

void EffectManager::Load() {
  // Pools that are already filled are kept. Take adds an empty pool for a type it does not find,
  // so a Take before Load would make this return with nothing loaded.
  if (!mPoolDic.empty()) return;
  for (const auto& [type, name] : kLayoutNames) {
    auto& pool = mPoolDic[type];
    pool.SetParent(trnParent);
    pool.Load(PathOf(type), 1, [type](EffectItem& item) {
      // ReturnItem finds the pool by this type, so it has to match the pool that holds the item.
      item.effectType = type;
      item.SetActive(false);
    });
  }
  EffectItem::OnReturn = {this, &EffectManager::ReturnItem};
}

void EffectManager::ReturnItem(EffectItem& item) {
  item.SetActive(false);
  // A mark must leave its fighter, since the same copy may next be shown at a place in the world.
  item.node().SetParent(trnParent);
  mPoolDic.at(item.effectType).Return(item);
}

Ref<EffectItem> EffectManager::Take(EffectType type) { return instance->mPoolDic[type].Request(); }

Ref<EffectItem> EffectManager::ShowEffect(EffectType type, Vec2 pos, Vec2 scale, float rot) {
  auto effect = Take(type);
  if (!effect) return nullptr;
  effect->node().SetPosition(pos, 0);
  effect->node().SetLocalRotation(rot);
  effect->node().SetScale(scale);
  effect->Show();
  return effect;
}

// Leaves the item's rotation and scale alone, where ShowEffect sets both.
void EffectManager::ShowAt(EffectType type, Vec2 pos) {
  const auto effect = Take(type);
  if (!effect) return;
  effect->node().SetPosition(pos, 0);
  effect->Show();
}

void EffectManager::ShowDirt(Vec2 pos) { ShowAt(Dirt, pos); }

void EffectManager::ShowHit(Vec2 pos) { ShowAt(Hit, pos); }

void EffectManager::ShowBroken(Vec2 pos) { ShowAt(Broken, pos); }

void EffectManager::ShowDefend(Vec2 pos) { ShowEffect(Defend, pos); }

// Mirrors the trail by facing. With facing -1 and AtkRange 1.2, reach is -1.3: an attack puts the
// trail 1.3 to the left of the fighter, while a jump attack puts it about 0.99 to the left and
// turns it by 26. Other actions show it on the fighter, unturned.
void EffectManager::ShowWeaponTrail(const UnitFighter& unit) {
  const float reach = unit.facing() * (unit.GetStatus(UnitStatus::AtkRange) + 0.1f);
  const UnitAction action = unit.data->curAction;
  Vec2 offset;
  float rot = 0;
  if (action == UnitAction::Attack || action == UnitAction::UseSkill) {
    offset = {reach, -0.374f};
  } else if (action == UnitAction::JumpAttack) {
    offset = {0.763f * reach, -0.944f};
    rot = unit.facing() * -26;
  }
  ShowEffect(WeaponAfter, unit.position() + offset, unit.node().scale(), rot);
}

void EffectManager::ShowBrokenWeapon(Vec2 pos, float rot, Sprite image, bool isVertical) {
  // The shards come from ResourceIngame and not from the pools here.
  const auto shards = ResourceIngame::Get<Effect_BrokenWeapon>(instance->trnParent);
  shards->node().SetPosition(pos, 0);
  shards->node().SetLocalRotation(rot);
  shards->Show(image, isVertical);
  ShowEffect(Broken, pos);
}

// The mark has no countdown of its own, so the result is needed later to call HideParticle and let
// it go. It is null if the pool had no item to give.
Ref<EffectItem> EffectManager::ShowBuff(UnitFighter& unit, EffectType effectType) {
  const auto effect = Take(effectType);
  if (effect) effect->ShowWithState(unit);
  return effect;
}

}  // namespace pomble
