/*
 * Keeps one object pool per prefab name and lends its objects to the battle. Load fills the pools
 * up front, Take hands an object out and notes its pool in mLent, and Return uses that note to
 * bring it back. A prefab not loaded beforehand gets its pool on first request.
 */
#include "game/battle/ResourceIngame.h"

#include "game/arena/CrowdTalkBox.h"
#include "game/arena/Effect_BrokenWeapon.h"
#include "game/arena/ItemFighterHP.h"
#include "game/arena/ItemTalkbox.h"
#include "game/battle/ThrowItem.h"
#include "game/battle/UnitItem.h"
#include "game/data/Data_Item.h"
#include "game/skills/SpellBase.h"
#include "game/skills/StraightShot.h"
#include "game/skills/UnitBoomnut.h"
#include "game/skills/UnitFireSpirit.h"
#include "game/skills/UnitHook.h"
#include "game/skills/UnitNeedlehorn.h"
#include "game/skills/UnitSwordWind.h"
#include "game/skills/UnitThunderbolt.h"

namespace pomble {
namespace {

constexpr int kItemCopies = 5;

constexpr std::string_view kProjectiles[] = {
    UnitSwordWind::kPrefab,    UnitFireball::kPrefab,      UnitNeedlehorn::kPrefab,  UnitBoomnut::kPrefab,
    UnitFireSpirit::kPrefab,   UnitHook::kPrefab,          UnitThunderbolt::kPrefab, UnitPowerShot::kPrefab,
    UnitMagicMissile::kPrefab, UnitLightningBall::kPrefab, UnitFrostBall::kPrefab,   UnitFireArrow::kPrefab};

}  // namespace

POMBLE_COMPONENT(ResourceIngame);

void ResourceIngame::Bind(Binder& bind) { BIND(trnCrowdParent, trnCrowdTalkBoxParent); }

void ResourceIngame::OnCreate() { instance = this; }

void ResourceIngame::Load() {
  for (const auto& item : Data_Item::list()) {
    // Items that are no spells have an empty prefab name and get no pool.
    if (const auto spell = SpellBase::PrefabOf(item->ItemID); !spell.empty()) Pool(spell);
  }
  for (const auto projectile : kProjectiles) Pool(projectile);
  Pool(UnitItem::kPrefab, kItemCopies);
  Pool(ThrowItem::kPrefab, kItemCopies);
  Pool(ItemFighterHP::kPrefab, kItemCopies);
  Pool(ItemTalkbox::kPrefab, kItemCopies);
  Pool(Effect_BrokenWeapon::kPrefab, kItemCopies);
  Pool(CrowdTalkBox::kPrefab);
}

// The count matters only on the first call for a prefab; later calls return the existing pool
// unchanged. The map keeps a view of the name, so its characters must outlive the pools.
VestaObjectPool<Component>& ResourceIngame::Pool(std::string_view prefab, int count) {
  const auto [pool, isNew] = mPools.try_emplace(prefab);
  if (isNew) {
    pool->second.SetParent(node());
    pool->second.Load(std::string(prefab), count, VestaObjectPool<Component>::Deactivate);
  }
  return pool->second;
}

Ref<Component> ResourceIngame::Take(std::string_view prefab) {
  auto& pool = Pool(prefab);
  const auto item = pool.Request();
  // The pointer stays valid as more pools are added, because a std::map does not move its
  // elements.
  mLent[item] = &pool;
  return item;
}

Ref<Component> ResourceIngame::Take(std::string_view prefab, const Ref<Node>& trnParent) {
  const auto item = Take(prefab);
  item->node().SetParent(trnParent);
  item->node().SetScale(1);
  item->node().SetLocalPosition({});
  item->node().SetLocalZ(0);
  return item;
}

Ref<SpellBase> ResourceIngame::GetSpell(int itemID) {
  const std::string_view prefab = SpellBase::PrefabOf(itemID);
  return prefab.empty() ? nullptr : instance->Take(prefab).As<SpellBase>();
}

// Taking the loan out of the map makes a second return harmless to the pool: the object is
// deactivated again but not handed back twice. The same goes for an object that was never lent.
void ResourceIngame::Return(Component& item) {
  item.SetActive(false);
  if (const auto loan = instance->mLent.extract(item)) loan.mapped()->Return(item);
}

}  // namespace pomble
