#pragma once

#include <vector>

#include "game/data/Data_TotemSet.h"
#include "game/state/UserItemData.h"
#include "model/Enums.h"
#include "model/Shared.h"

namespace pomble {

/// What a backer's totem sets add to its miracles. Of several sets with one effect only the strongest counts.
struct MiracleBonus {
  static MiracleBonus From(const std::vector<Shared<Data_TotemSet>>& sets);

  /// Writes the item's two bonus values.
  void ApplyTo(UserItemData& item) const;
  /// The weight with which cooldowns start a round.
  float openingWeight() const;
  /// The seconds an item must cool down. A `weight` above 0 is the share cut off, in place of the category's bonus.
  float Cooltime(const UserItemData& item, float weight) const;

  float weaponCooltime = 0;
  float foodCooltime = 0;
  float spellCooltime = 0;
  float preCooltime = 0;
  float weaponDamage = 0;
  int weaponCount = 0;
  float foodHealPower = 0;
  float foodEffectPower = 0;
};

}  // namespace pomble
