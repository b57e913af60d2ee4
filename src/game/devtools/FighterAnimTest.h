#pragma once

#include "engine/Prelude.h"

namespace pomble {

class Effect_BrokenWeapon;
class UIGuage;

/// A puppet that the keyboard steers through its motions, or with `isSandbag` the dummy that it strikes.
///
/// Attributes: `isSandbag`; `masks`, `mainArms` and `subArms`, of equal length; `weapons`.
class FighterAnimTest : public Component {
 public:
  bool StateCheck(std::string_view state) const { return anim->state() == state; }
  /// A hit stop of that many real seconds.
  void SetDelay(float time);
  void OnAttackEvent();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void Update() override;
  void OnCollisionEnter(const Contact& contact) override;
  void OnTriggerEnter(const Contact& contact) override;

  void TestWidgets();
  void KeepDust();
  /// Answers whether the arrows had their way this frame.
  bool Walk();
  void Perform();
  void PerformFromIdle(Key key, std::string_view state);
  void CastingComplete();
  void TakeBlow(const Node& attacker);
  void BreakWeapon(const Node& dummy);
  void Shatter();

  float facing() const { return Sign(node().scale().x); }
  /// `offset` is mirrored by the facing.
  Vec2 Ahead(Vec2 offset) const { return node().position() + offset * Vec2{facing(), 1}; }
  void MakeDirt(Vec2 position, Vec2 scale);
  void Restart(RoutineHandle& handle, Routine routine);

  Routine CoDust();
  Routine CoJump();
  Routine CoStand();
  Routine CoDelay(float time);
  Routine CoStrike();

  bool isSandbag = false;
  bool bJump = false;
  bool bKnock = false;
  std::vector<Sprite> masks, weapons, mainArms, subArms;
  Ref<Animator> anim;
  Ref<RigidBody> rigd;
  Ref<SpriteRenderer> maskRenderer, weaponRenderer, mainArmRenderer, subArmRenderer;
  Ref<Node> atkColliderObj, cameraTF, weaponAfterImageObj, smashObj, brokenObj;
  std::vector<Ref<Node>> effectObjPool;
  size_t effectObjIdx = 0;
  Ref<Animator> talkBoxAnim;
  Ref<Image> uiEffect;
  Ref<Text> txtState;
  Ref<UIGuage> guageTest;
  Ref<Effect_BrokenWeapon> testBrokenWeapon;
  RoutineHandle move, jump, stand, delay, colliderOff;
};

}  // namespace pomble
