#pragma once

#include <vector>

#include "engine/Prelude.h"
#include "game/data/Data_Equip.h"
#include "game/state/UserItemData.h"
#include "model/Enums.h"
#include "model/Shared.h"

namespace pomble {

class ActBase;
class UnitFighter;
struct InDataBuff;

/// A weapon in a fighter's hand. It follows the animated arm, and strikes whoever it overlaps when asked to.
class UnitWeapon : public Component {
 public:
  void Init(const Shared<Data_Equip>& info, const Shared<UserItemData>& userItem);
  WeaponType type() const;

  /// The fighters other than `holder` whom the weapon touches where it is now.
  std::vector<Ref<UnitFighter>> GetTargets(const UnitFighter& holder) const;
  /// Strikes them all, giving a copy of `buff`, if any, to those it lands on. A `dmg` of 0 is the attacker's attack
  /// power. Answers whether it landed on the last of them.
  bool AttackUnit(UnitFighter& unit, const Shared<InDataBuff>& buff, int dmg, float knockPower, bool isGuardable,
                  AttackType attackType);
  /// Spends a use and answers how many are left. With the last one the weapon breaks and goes back to its pool.
  int Use();

  Ref<Collider> col;
  Ref<SpriteRenderer> sprRenderer;
  Shared<Data_Equip> data;
  int remainCount = 0;
  /// The attack of a weapon that was picked up.
  std::shared_ptr<ActBase> act;

 private:
  void Bind(Binder& bind) override;

  /// The buff that its blows carry; 0 for none.
  int mBuffID = 0;
  float mBuffValue = 0;
};

}  // namespace pomble
