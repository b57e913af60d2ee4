#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/Prelude.h"
#include "game/battle/FighterAnim.h"
#include "game/battle/FloorDetector.h"
#include "game/battle/InDataFighter.h"
#include "game/battle/Msg.h"
#include "game/battle/UnitWeapon.h"

namespace pomble {

class ActBase;
class EffectItem;
class ItemTalkbox;
class SkillBase;

/// One fighter in the arena: a physics body, a puppet, a weapon, and a machine that runs one action at a time.
///
/// Speeds and pushes are relative to the nearest opponent: negative is towards it and positive away from it.
class UnitFighter : public Component, public IMsgUnit {
 public:
  /// Upwards; the fighter comes down again after 0.6 seconds.
  static constexpr float kJumpSpeed = 10;

  void Init(const Shared<InDataFighter>& targetData);
  /// For a new round, or a revival.
  void ResetAll();
  /// Gives the fighter and its weapons back to their pools.
  void ReturnAll();

  /// The present value, with the weapon and the buffs.
  float GetStatus(UnitStatus status) const;
  /// Lets a walk in progress feel a buff that came or went.
  void RefreshStatus(BuffType type);
  /// Whether stamina comes back now.
  bool isRestable() const;
  /// Up to its maximum.
  void GainStamina(float amount);
  bool isAlive() const { return data->curHp > 0; }
  bool isAirborne() const { return data->jumpType != JumpType::None; }
  /// Whether a charge may end in a stagger of its own: not once the fighter has fallen, or won the round and roars.
  bool canStagger() const { return isAlive() && data->isPlayAI; }
  /// Standing, walking or jumping about.
  bool isFree() const;
  /// Stuck in an action whose routine was stopped, as ice leaves it.
  bool isHeld() const { return !isFree() && !mActProcess; }

  // Actions.

  /// A request, which is silently refused when the weapon, a buff or (unless forced) stamina or a jump forbids it.
  void Act(UnitAction act, bool isForce);
  /// Stops all of the fighter's routines. Unless `isIdle`, it is held in its action and pose.
  void CancelAct(bool isIdle);
  void Idle();
  /// Takes it out of the fight, and lets a running routine play on.
  void Stop();
  /// Waits for the physics step after the motion's next striking frame.
  Routine WaitForHitFrame();
  /// Waits until the motion has played that far.
  Routine WaitForMotion(float fraction = 1);
  Routine WaitForLanding();

  // Movement.

  Vec2 position() const { return node().position(); }
  Vec2 footPosition() const { return floorDetector->node().position(); }
  /// 1 when it looks right and -1 when it looks left.
  float facing() const { return node().scale().x; }
  void SetFacing(float sign) { node().SetScale({sign, 1}); }
  bool IsLookLeft() const { return facing() < 0; }
  /// Whether it stands left of its nearest opponent, who becomes its target.
  bool IsLeftPos();
  Ref<UnitFighter> targetUnit();
  void SetTargetUnit(const Ref<UnitFighter>& target) { mTargetUnit = target; }
  void Look(bool isNear);
  void Look(bool isLeft, float speed);
  void Move(bool isNear, bool moveMotion);
  /// Unless `isReplace`, the speed is scaled by the Speed status. Only a speed of 0 has any effect in the air.
  void Move(float speed, bool moveMotion, bool isReplace, bool changeDirection);
  /// Ends the walk; the body slides to a halt.
  void Halt() { data->curSpeed = 0; }
  /// A push, which lasts only while the fighter is not walking.
  void SetVelocity(float value);
  /// Leaves the ground with that velocity.
  void Launch(Vec2 velocity);
  /// Leaves the ground at the usual speed, and keeps moving sideways.
  void Jump();
  void Land();
  void ChangePosZ(float z);
  void ChangeColor(Color color);

  // Harm.

  void OnMsg(const Msg& msg) override;
  void Damaged(int dmg, bool isStiff, const Ref<UnitFighter>& attacker);
  void Dead();
  void RemoveAllBuffs();
  /// Lets go of the mark of that type, if a buff has put one on it.
  void HideMark(EffectType type);

  // Skills.

  bool HasSkill(int skillID) const;
  bool HasSkillType(int skillID) const { return HasSkill(skillID); }
  void AddSkill(int skillID);
  void SetSkill(int skillID);
  /// Runs a skill at once, with no casting and no stamina. The skill must end the action itself.
  void ExcuteSkill(int skillID);

  // Weapons.

  bool IsDefaultWeapon() const { return weapon == defaultWeapon; }
  /// The hand holds the shield or the blowpipe.
  bool IsSubWeapon() const;
  /// Takes a weapon from the floor into the hand or, when busy, into the stash.
  void GetWeapon(UnitWeapon& targetWeapon);
  void EquipWeapon(UnitWeapon& targetWeapon);
  /// Shield or Blow brings out that sub weapon; DefaultWeapon puts it away and brings out the stash.
  void ChangeWeapon(WeaponType weaponType);
  /// Drops whatever it picked up.
  void DropWeapon();
  void DropWeapon(UnitWeapon& targetWeapon);
  void Throw();
  /// Wears a picked-up weapon by one use.
  void UseWeapon();

  Shared<InDataFighter> data;
  Ref<RigidBody> rigid;
  /// While it is off, nothing can touch the fighter.
  Ref<Collider> colBody;
  Ref<FloorDetector> floorDetector;
  Ref<FighterAnim> anim;
  /// Carries the drawing depth, and the marks of buffs.
  Ref<Node> trnBodyPivot;
  Ref<Node> trnMainArm;
  Ref<SpriteRenderer> render;
  Ref<SpriteRenderer> maskRenderer;
  Ref<SpriteRenderer> mainArmRenderer;
  Ref<SpriteRenderer> subArmRenderer;
  Ref<SpriteRenderer> skirt;
  Ref<SpriteRenderer> footFront;
  Ref<ItemTalkbox> talkbox;

  /// Its own weapon, which never breaks.
  Ref<UnitWeapon> defaultWeapon;
  /// In the hand.
  Ref<UnitWeapon> weapon;
  /// Picked up while busy, or put aside for a sub weapon.
  Ref<UnitWeapon> invenWeapon;

  /// The marks that buffs have put on it.
  std::map<EffectType, Ref<EffectItem>> effectDic;
  float dirtTime = 0;
  float recoveryHPTime = 0;
  /// Stiffening hits since an action last ran to its end.
  int hitCount = 0;

 private:
  void Bind(Binder& bind) override;
  void LateUpdate() override;
  void OnCollisionEnter(const Contact& contact) override;

  std::array<SpriteRenderer*, 8> parts() const;
  void Dress();
  void ShowMask(bool isShown);
  void OnFloor(Node& other);
  void OnHit(const MsgDataAttack& hit, const Ref<UnitFighter>& attacker);
  void OnBlowBlocked();
  void HideTalkbox();

  const UnitWeapon& statusWeapon() const;
  float AttackPower() const;
  std::optional<float> CostOf(UnitAction act) const;
  void StartAction(Routine routine);
  Routine ActProcess(UnitAction act);
  Routine SkillProcess(std::shared_ptr<SkillBase> skill);
  std::shared_ptr<ActBase> FindAct(UnitAction act) const;
  std::shared_ptr<SkillBase> FindSkill(int skillID) const;

  bool holdsFloorWeapon() const { return !IsDefaultWeapon() && !IsSubWeapon(); }
  void EquipStashOrDefault();
  void EquipSubWeapon(WeaponType weaponType);
  void OnWeaponLost(const UnitWeapon& lost);

  Ref<UnitFighter> mTargetUnit;
  RoutineHandle mActProcess;
  std::map<UnitAction, std::shared_ptr<ActBase>> mActDic;
  std::vector<std::shared_ptr<SkillBase>> mSkillList;
  /// The sub weapons it has used so far.
  std::map<WeaponType, Ref<UnitWeapon>> mWeaponDic;

  Ref<SpriteRenderer> face;
  Ref<SpriteRenderer> footBack;
  Ref<SpriteRenderer> shadow;
  /// The strength of the white flash that shows a hit.
  float mFlash = 0;
};

}  // namespace pomble
