#pragma once

#include "engine/Prelude.h"
#include "game/battle/Msg.h"
#include "game/data/Data_TotemSet.h"
#include "game/state/UserItemData.h"
#include "model/Enums.h"
#include "model/Shared.h"

namespace pomble {

class UnitFighter;
class UnitWeapon;
struct InDataBuff;

/// The rules of combat: whatever hurts, heals, buffs, arms or kills a fighter goes through here, and is announced on
/// the message bus. The rules are re-entrant, so a hit may end the round before `Attack` returns.
class RoleManager {
 public:
  /// Resolves one blow, and answers whether it landed. `knockPower` is added to the sender's own.
  static bool Attack(const Ref<UnitFighter>& sender, UnitFighter& receiver, AttackType atkType, int dmg,
                     float knockPower, bool isGuardable, bool isRangeAtk);
  /// Damage that no guard, critical roll or set effect touches.
  static void Damaged(const Ref<UnitFighter>& sender, UnitFighter& receiver, int dmg, bool isStiff);
  /// Does nothing for the fallen.
  static void Heal(UnitFighter& target, int val, bool isShowEffect);
  static void Dead(const Ref<UnitFighter>& attacker, UnitFighter& target);
  static void EndBattle();

  /// The target may resist the buff, or its chance may fail.
  static void ApplyBuff(UnitFighter& target, const Shared<InDataBuff>& buff);
  static bool Resist(UnitFighter& unit, const InDataBuff& buff);
  /// Marks the buff as ended; the buff system drops it on its next pass.
  static void RemoveBuff(UnitFighter& target, InDataBuff& buff);
  /// The same for the target's buff of that type, if it holds one.
  static void RemoveBuff(UnitFighter& target, BuffType type);

  /// What the sender's totem sets add to a blow; answers the changed damage.
  static int ApplySetEffect(UnitFighter& sender, UnitFighter& receiver, AttackType atkType, int dmg);
  /// What a fighter's totem sets add to an action; answers whether a skill took its place.
  static bool ApplySetEffect(UnitFighter& unit, UnitAction targetAct);
  static void ApplySetBuff(const Data_TotemSet& set, UnitFighter& unit, float mulValue);

  static void GetWeapon(UnitFighter& target, UnitWeapon& weapon, int remainCount);
  static void RemoveWeapon(UnitFighter& target, const UnitWeapon& weapon);

  /// Casts a spell at `pos`, or drops food or a weapon from the sky above it.
  static void UseMiracle(const Shared<UserItemData>& data, Vec2 pos, bool isPlayer);
  static void CrowdDropItem(const Shared<UserItemData>& data, Vec2 startPos, Vec2 targetPos);

  // The message bus. Delivery is immediate; a listener that was destroyed is skipped.

  static void ResetSystem();
  template <class T>
  static void AddUnit(MsgType type, T* unit) {
    AddListener(type, *unit, *unit);
  }
  static void RemoveUnit(MsgType type, const IMsgUnit* unit);
  static void NotiMsg(const Msg& msg);
  /// Tells `withTarget` first.
  static void NotiMsgWithTarget(const Msg& msg, IMsgUnit& withTarget);
  static void InvokeMsg(MsgType type, const Ref<UnitFighter>& sender);

 private:
  static void AddListener(MsgType type, Object& owner, IMsgUnit& unit);
};

}  // namespace pomble
