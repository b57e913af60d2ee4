/*
 * Answers questions about who and what is near a fighter by scanning the lists that IngameEnv
 * holds, without changing them. The fighter searches that take a unit share IsOpponent, which
 * leaves out the asker and the fallen. Item searches go through IsReachable, which treats the
 * arena as a line along x.
 */
#include <limits>

#include "game/battle/IProjectile.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/ThrowItem.h"
#include "game/battle/UnitFighter.h"
#include "game/battle/UnitItem.h"

namespace pomble {
namespace {

// Compares addresses, so the arguments must be the fighters themselves and not copies.
bool IsOpponent(const UnitFighter& unit, const UnitFighter& other) { return &other != &unit && other.isAlive(); }

}  // namespace

std::vector<Ref<UnitFighter>> IngameEnv::livingFighters() const {
  std::vector<Ref<UnitFighter>> living;
  std::ranges::copy_if(unitList, std::back_inserter(living), &UnitFighter::isAlive);
  return living;
}

int IngameEnv::livingCount() const { return static_cast<int>(std::ranges::count_if(unitList, &UnitFighter::isAlive)); }

Ref<UnitFighter> IngameEnv::firstLivingFighter() const {
  const auto found = std::ranges::find_if(unitList, &UnitFighter::isAlive);
  return found == unitList.end() ? nullptr : *found;
}

// Finds a fallen fighter too, since only the collider is compared.
Ref<UnitFighter> IngameEnv::FighterOf(const Ref<Collider>& collider) const {
  const auto found = std::ranges::find(unitList, collider, &UnitFighter::colBody);
  return found == unitList.end() ? nullptr : *found;
}

// The limit shrinks to the best distance so far. With a range of 3 and opponents at 2.5, 1.8 and
// 2, it takes the first, then the second, and rejects the third. In a tie the earlier fighter in
// the list stays.
Ref<UnitFighter> IngameEnv::GetNearTarget(const UnitFighter& unit, float range) const {
  UnitFighter* nearest = nullptr;
  float limit = range != 0 ? range : std::numeric_limits<float>::max();
  for (const auto& other : unitList) {
    const float distance = Distance(unit.position(), other->position());
    if (!IsOpponent(unit, *other) || distance >= limit) continue;
    nearest = other.get();
    limit = distance;
  }
  return nearest;
}

bool IngameEnv::HasUnit(const UnitFighter& unit, float range) const {
  return std::ranges::any_of(unitList, [&](const auto& other) { return HasUnit(unit, *other, range); });
}

// Includes the range itself, where GetNearTarget leaves it out, and a range of 0 has no special
// meaning here.
bool IngameEnv::HasUnit(const UnitFighter& unit, const UnitFighter& target, float range) const {
  return IsOpponent(unit, target) && Distance(unit.position(), target.position()) <= range;
}

bool IngameEnv::IsReachable(const UnitFighter& unit, const UnitItem& item) const {
  // The braces make minmax return values. Its two-argument form returns references, which would
  // dangle here with temporaries.
  const auto [left, right] = std::minmax({unit.position().x, item.node().position().x});
  // For a unit at 1 and an item at -2, an opponent at 0 blocks the way and one at 3 doesn't. One
  // at exactly the item's x doesn't block either.
  return item.col->enabled() && std::ranges::none_of(unitList, [&](const auto& other) {
           return IsOpponent(unit, *other) && other->position().x > left && other->position().x < right;
         });
}

bool IngameEnv::HasItem(const UnitFighter& unit) const {
  // A weapon is of use only to a fighter with the default or a sub weapon in hand and none in the
  // inventory.
  const bool wantsWeapon = (unit.IsDefaultWeapon() || unit.IsSubWeapon()) && !unit.invenWeapon;
  return std::ranges::any_of(
      unitItemList, [&](const auto& item) { return (wantsWeapon || !item->isWeapon()) && IsReachable(unit, *item); });
}

// Takes the first reachable item in list order, weapon or not, whatever the fighter has in hand.
Ref<UnitItem> IngameEnv::GetNearItem(const UnitFighter& unit) const {
  const auto found = std::ranges::find_if(unitItemList, [&](const auto& item) { return IsReachable(unit, *item); });
  return found == unitItemList.end() ? nullptr : *found;
}

// Measures along x alone, on both sides, and doesn't ask who sent the object.
bool IngameEnv::HasProjectile(const UnitFighter& unit, float range) const {
  const auto isNear = [&](float x) { return std::abs(x - unit.position().x) <= range; };
  return std::ranges::any_of(throwItemList, [&](const auto& item) { return isNear(item->node().position().x); }) ||
         std::ranges::any_of(projectileList, isNear, &IProjectile::GetPos);
}

}  // namespace pomble
