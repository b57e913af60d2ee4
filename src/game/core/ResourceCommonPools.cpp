/*
 * Owns the pools from which fighters and weapons are lent out. Load or LoadLobby first empties
 * everything and then fills the pools with inactive copies under one shared parent node. Shields
 * and blowpipes have prefabs and pools of their own, and PoolOf sends both requests and returns to
 * the right one. The pools are shared static state, so a new load drops what the previous one
 * held.
 */
#include "game/battle/UnitFighter.h"
#include "game/core/ResourceCommon.h"
#include "game/core/VestaObjectPool.h"

namespace pomble {
namespace {

constexpr char kFighterPath[] = "Prefabs/UnitFighter";
constexpr char kWeaponPath[] = "Prefabs/Weapon/UnitWeapon";
constexpr int kBattleCopies = 4;
constexpr int kLobbyFighters = 3;

Ref<Node> tempParent;
VestaObjectPool<UnitFighter> unitPool;
VestaObjectPool<UnitWeapon> weaponPool;
VestaObjectPool<UnitWeapon> shieldPool;
VestaObjectPool<UnitWeapon> blowPool;

// The first call after Unload creates the parent, and the later ones reuse it. This relies on
// tempParent testing false once its node has been destroyed; otherwise the new copies would hang
// under a dead node.
template <class T>
void Fill(VestaObjectPool<T>& pool, const char* path, int count) {
  if (!tempParent) tempParent = Node::Create("ResourceParent");
  pool.SetParent(tempParent);
  pool.Load(path, count, VestaObjectPool<T>::Deactivate);
}

// Every type but Shield and Blow shares weaponPool.
VestaObjectPool<UnitWeapon>& PoolOf(WeaponType type) {
  if (type == WeaponType::Shield) return shieldPool;
  return type == WeaponType::Blow ? blowPool : weaponPool;
}

}  // namespace

void ResourceCommon::Load() {
  Unload();
  Fill(unitPool, kFighterPath, kBattleCopies);
  Fill(weaponPool, kWeaponPath, kBattleCopies);
  Fill(shieldPool, "Prefabs/Weapon/WeaponShield", kBattleCopies);
  Fill(blowPool, "Prefabs/Weapon/WeaponPoison", kBattleCopies);
}

// The shield and blowpipe pools are not filled here and stay as Unload left them, empty.
void ResourceCommon::LoadLobby() {
  Unload();
  Fill(unitPool, kFighterPath, kLobbyFighters);
  Fill(weaponPool, kWeaponPath, 1);
}

// Destroying the parent takes the copies under it along, so the pools must then drop their
// references. Before the first load there is no parent, and only the clearing runs.
void ResourceCommon::Unload() {
  if (tempParent) tempParent->Destroy();
  unitPool.Clear();
  for (auto* pool : {&weaponPool, &shieldPool, &blowPool}) pool->Clear();
}

Ref<UnitFighter> ResourceCommon::GetFighter() { return unitPool.Request(); }

// The fighter is switched off before it goes back, so that an idle one does not stay visible. The
// reference must not be empty.
void ResourceCommon::ReturnFighter(const Ref<UnitFighter>& fighter) {
  fighter->SetActive(false);
  unitPool.Return(fighter);
}

Ref<UnitWeapon> ResourceCommon::GetWeapon(int itemID, int level, const Shared<UserItemData>& userItemData) {
  return GetWeapon(Data_Equip::GetData(itemID, level), userItemData);
}

// Without a row no weapon is requested, so no copy leaves the pool uninitialised.
Ref<UnitWeapon> ResourceCommon::GetWeapon(const Shared<Data_Equip>& data, const Shared<UserItemData>& userItemData) {
  const auto weapon = data ? weaponPool.Request() : nullptr;
  if (weapon) weapon->Init(data, userItemData);
  return weapon;
}

Ref<UnitWeapon> ResourceCommon::GetWeapon(WeaponType weaponType, const Shared<UserItemData>& userItemData) {
  const auto row = Data_Equip::GetSubEquip(weaponType);
  // The addresses are compared to learn whether the type has a pool of its own. If it has none,
  // the row takes the ordinary path through Init.
  if (&PoolOf(weaponType) == &weaponPool) return GetWeapon(row, userItemData);
  // A sub weapon keeps the picture and the shape of its layout.
  const auto weapon = PoolOf(weaponType).Request();
  if (weapon) weapon->data = row;
  return weapon;
}

// The weapon's own type selects the pool, so a shield goes back to shieldPool.
void ResourceCommon::ReturnWeapon(const Ref<UnitWeapon>& item) {
  item->SetActive(false);
  PoolOf(item->type()).Return(item);
}

}  // namespace pomble
