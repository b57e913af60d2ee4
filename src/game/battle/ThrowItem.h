#pragma once

#include "engine/Prelude.h"
#include "game/data/Data_Equip.h"
#include "model/Enums.h"
#include "model/Shared.h"

namespace pomble {

class FloorDetector;
class UnitFighter;
class UnitWeapon;
struct InDataBuff;

/// An arrow, a dart or a thrown weapon, flying level towards the side on which its target position lies.
class ThrowItem : public Component {
 public:
  static constexpr std::string_view kPrefab = "Prefabs/Item/ThrowItem";

  /// An arrow. `weapon` is empty for the fighter's own bow.
  void Throw(WeaponType projectile, UnitFighter& fighter, Vec2 targetPos, int dmg, const Shared<Data_Equip>& weapon);
  /// A skill's shot, which gives a copy of the buff to whoever it hits.
  void Throw(const Shared<InDataBuff>& buffData, UnitFighter& fighter, Vec2 targetPos, int skillID, int dmg);
  void ThrowWeapon(const UnitWeapon& weapon, UnitFighter& fighter, Vec2 targetPos, int dmg);
  /// Removes it after that many seconds, or at once for 0.
  void Out(float time);

  /// Where a fighter aims who throws straight ahead.
  static Vec2 AimOf(const UnitFighter& fighter);

 private:
  void Bind(Binder& bind) override;
  void FixedUpdate() override;
  void OnTriggerEnter(const Contact& contact) override;

  void Launch(UnitFighter& fighter, Vec2 targetPos, int dmg, AttackType atkType, Sprite sprite);
  void HitWithBuff(UnitFighter& target);
  void HitWithWeapon(UnitFighter& target);
  bool Strike(UnitFighter& target);
  void Shatter();
  void ChangeUnitItem();

  Ref<RigidBody> rigid;
  Ref<SpriteRenderer> sprItem;
  Ref<FloorDetector> detector;
  Vec2 curVelocity;
  Ref<UnitFighter> mFighter;
  Shared<InDataBuff> mBuffData;
  Shared<Data_Equip> mWeaponData;
  int mDmg = 0;
  /// The uses that a thrown weapon has left after this throw.
  int mRemainCount = 0;
  AttackType mAtkType = AttackType::Far;
};

}  // namespace pomble
