/*
 * Runs a keyboard-driven fighting trial in which one class plays two parts, chosen by `isSandbag`:
 * a puppet moved by keys and a dummy that takes its blows. `Update` tries jump, arrows and actions
 * in that order, and the current animation state decides which keys count. A strike returns as an
 * animation event that briefly switches on the attack collider, and the contact leads to
 * `TakeBlow` or `BreakWeapon`. `bJump` and `bKnock` carry an airborne motion over to its landing,
 * and timed steps are routines whose handles let a newer motion cancel them.
 */
#include "game/devtools/FighterAnimTest.h"

#include "game/arena/Effect_BrokenWeapon.h"
#include "game/core/TimeScaleManager.h"
#include "game/devtools/UIGuage.h"

namespace pomble {
namespace {

constexpr std::string_view kIdle = "Fighter_Idle";
constexpr std::string_view kMove = "Fighter_Move";
constexpr std::string_view kRoll = "Fighter_Roll";
constexpr std::string_view kJump = "Fighter_Jump";
constexpr std::string_view kSwing = "Fighter_Attack_Swing";
constexpr std::string_view kAirSwing = "Fighter_Attack_AirSwing";
constexpr std::string_view kSmash = "Fighter_Skill_Smash";
constexpr std::string_view kCasting = "Fighter_Casting2";
constexpr std::string_view kCrash = "Fighter_Crash";

/// In the order in which they are tried.
constexpr std::pair<char, std::string_view> kIdleKeys[] = {{'A', "Fighter_Attack_Stab"},
                                                           {'S', kSwing},
                                                           {'D', "Fighter_Roar"},
                                                           {'F', kRoll},
                                                           {'Q', "Fighter_Knocked"},
                                                           {'W', kCrash},
                                                           {'E', "Fighter_Damaged"},
                                                           {'Z', "Fighter_Skill_Blow"},
                                                           {'X', kCasting},
                                                           {'C', kSmash}};

constexpr float kRunSpeed = 6.58f;
constexpr float kRollSpeed = 14;
constexpr float kJumpSpeed = 10;
// The negative x pushes against the facing: a figure facing right gets -6, one facing left 6.
constexpr Vec2 kKnock{-6, 5};
constexpr float kBlowPush = 5;
constexpr Vec2 kFeet{0, -0.468f};
constexpr Vec2 kTalkBoxOffset{0, 1.2f};
constexpr Vec2 kCameraRest{0, -1.25f};
constexpr float kLargeDust = 1.5f;

// The node is off while it is moved and turned, then switched on last, so an effect still showing
// from its previous use can begin anew in the new place.
void Place(Node& effect, Vec2 position, Vec2 scale, float degrees = 0) {
  effect.SetActive(false);
  effect.SetPosition(position);
  effect.SetScale(scale);
  effect.SetRotation(degrees);
  effect.SetActive(true);
}

/// Passes the puppet's striking frames up to its figure.
class FighterAnimTestRelay : public Component {
  void OnAnimationEvent(std::string_view name, std::string_view) override {
    if (name == "OnAttackEvent") node().GetInParent<FighterAnimTest>()->OnAttackEvent();
  }
};

}  // namespace

POMBLE_COMPONENT(FighterAnimTest);

void FighterAnimTest::Bind(Binder& bind) {
  BIND_ATTRS(isSandbag, masks, weapons, mainArms, subArms);
  BIND(anim, maskRenderer, mainArmRenderer, subArmRenderer, cameraTF);
  bind.Self(rigd);
  // One index picks the mask and both arms, so the three lists must be equally long and not empty.
  if (masks.empty() || mainArms.size() != masks.size() || subArms.size() != masks.size())
    bind.Fail("needs as many arms as masks");
  // The references below stay unbound on a sandbag, so code that it runs must not touch them.
  if (isSandbag) return;
  BIND(atkColliderObj, weaponAfterImageObj, smashObj, brokenObj, effectObjPool, talkBoxAnim, uiEffect, txtState,
       guageTest, testBrokenWeapon);
}

void FighterAnimTest::OnCreate() {
  const int look = Random::Range(0, static_cast<int>(masks.size()));
  maskRenderer->sprite = masks[look];
  mainArmRenderer->sprite = mainArms[look];
  subArmRenderer->sprite = subArms[look];
  if (isSandbag) return anim->Play("Fighter_Guard");

  anim->node().Add<FighterAnimTestRelay>();
  weaponRenderer = Node::Create("weapon", mainArmRenderer->node().parent())->Add<SpriteRenderer>();
  // Puts the weapon first among its siblings, ahead of the arm.
  weaponRenderer->node().SetSiblingIndex(0);
  weaponRenderer->sprite = weapons.at(Random::Range(0, static_cast<int>(weapons.size())));
}

void FighterAnimTest::Update() {
  if (isSandbag) return;
  TestWidgets();
  KeepDust();
  if (Input::IsKeyHeld(Key::Space) && !bJump) {
    // Otherwise a pending `CoStand` would play its stand-up motion over the jump.
    stand.Stop();
    return Restart(jump, CoJump());
  }
  // A motion that has played out holds its last pose, and no battle is here to end it.
  const bool holdsPose = bJump || bKnock || stand || jump || StateCheck(kCasting) || StateCheck(kMove);
  // Casting is spared because it waits for C, and running because `Walk` ends it.
  if (!holdsPose && anim->normalizedTime() >= 1) anim->Play(kIdle);
  // The arrows come first: while one is held, or as a run stops, no other key acts.
  if (!Walk()) Perform();
  if (Input::IsKeyHeld(Key{'R'})) Scenes::Load("Developer/Tuning");
}

void FighterAnimTest::TestWidgets() {
  txtState->SetText(std::string(anim->state()));
  talkBoxAnim->node().SetPosition(node().drawPosition() + kTalkBoxOffset);
  if (Input::WasKeyPressed(Key{'1'})) {
    guageTest->UpdateInfo(0.3f);
  } else if (Input::WasKeyPressed(Key{'2'})) {
    guageTest->UpdateInfo(0.7f);
  }
  if (Input::WasKeyPressed(Key{'B'})) Shatter();
}

void FighterAnimTest::KeepDust() {
  if (!StateCheck(kMove) && !StateCheck(kRoll)) {
    move.Stop();
  } else if (!move) {
    // Started only when none is running. A fresh start each frame would make a puff per frame
    // instead of one every 0.2 seconds.
    move = StartRoutine(CoDust());
  }
}

bool FighterAnimTest::Walk() {
  // Right wins when both arrows are held.
  const float direction = Input::IsKeyHeld(Key::Right) ? 1 : Input::IsKeyHeld(Key::Left) ? -1 : 0;
  if (direction == 0) {
    if (!StateCheck(kMove)) return false;
    anim->Play(kIdle);
    return true;
  }
  rigd->SetVelocity({direction * kRunSpeed, rigd->velocity().y});
  // During a jump the arrows steer, but they neither turn the figure nor replace its animation.
  if (bJump || jump) return true;
  stand.Stop();
  // The sign of the x scale is the facing, which mirrors the figure.
  node().SetScale({direction, 1});
  anim->Play(kMove);
  return true;
}

void FighterAnimTest::Perform() {
  if (StateCheck("Fighter_Air") && Input::IsKeyHeld(Key{'A'})) {
    weaponRenderer->SetActive(true);
    anim->Play(kAirSwing);
  } else if (StateCheck(kIdle)) {
    // With several keys held, the first in the table wins: A and D together give the stab.
    const auto held =
        std::ranges::find_if(kIdleKeys, [](const auto& entry) { return Input::IsKeyHeld(Key{entry.first}); });
    if (held != std::end(kIdleKeys)) PerformFromIdle(Key{held->first}, held->second);
  }
  // C is also in the idle table. Here it finishes a cast, which adds the talk box's closing effect
  // to the smash.
  if (StateCheck(kCasting) && Input::IsKeyHeld(Key{'C'})) {
    anim->Play(kSmash);
    CastingComplete();
  }
}

void FighterAnimTest::PerformFromIdle(Key key, std::string_view state) {
  anim->Play(state);
  switch (static_cast<char>(key)) {
    case 'A':
    case 'S':
      return weaponRenderer->SetActive(true);
    case 'F':
      rigd->SetVelocity({facing() * kRollSpeed, rigd->velocity().y});
      return MakeDirt(Ahead(kFeet), node().scale() * kLargeDust);
    case 'Q':
      // Marks the flight so that the landing plays the fall. The crash under W has no upward speed
      // and sets no flag.
      bKnock = true;
      return rigd->SetVelocity({facing() * kKnock.x, kKnock.y});
    case 'W':
      return rigd->SetVelocity({facing() * kKnock.x, 0});
    case 'X':
      talkBoxAnim->SetActive(true);
      return talkBoxAnim->Play("UI_TalkBox_Appear");
    default:
      return;
  }
}

void FighterAnimTest::CastingComplete() {
  constexpr Color kFaded{1, 0.8f, 0.6f, 0};
  // An earlier fade would otherwise go on writing the same flash colour.
  Tween::KillAll(uiEffect);
  Tween::Value(uiEffect, 0, 1, 0.2f, [box = uiEffect, kFaded](float t) {
    box->flash = Lerp(kWhite, kFaded, t);
  }).SetEase(Ease::Linear);
  talkBoxAnim->Play("UI_TalkBox_Complete");
}

void FighterAnimTest::OnAttackEvent() {
  if (StateCheck(kSwing)) Place(*weaponAfterImageObj, Ahead({1.615f, -0.374f}), node().scale());
  // The tilt follows the facing: -26 degrees to the right, 26 to the left.
  if (StateCheck(kAirSwing)) Place(*weaponAfterImageObj, Ahead({1.115f, -0.944f}), node().scale(), facing() * -26);
  if (StateCheck(kSmash)) Place(*smashObj, Ahead({1.7f, -0.374f}), {facing() * 1.7f, 1.3f});
  // Runs for any striking animation, including those with no effect above.
  Restart(colliderOff, CoStrike());
}

void FighterAnimTest::OnCollisionEnter(const Contact&) {
  // `exchange` clears the flag as it reads it, so further contacts do not play the landing again.
  if (std::exchange(bJump, false)) anim->Play(kIdle);
  if (!std::exchange(bKnock, false)) return;
  anim->Play("Fighter_Down");
  // One puff on each side, mirrored: side -1 stands at x -0.5 with x scale 1.5, side 1 at 0.5 with
  // -1.5.
  for (const float side : {-1.0f, 1.0f})
    MakeDirt(node().position() + Vec2{side * 0.5f, -0.4f}, Vec2{-side, 1} * kLargeDust);
  Restart(stand, CoStand());
}

void FighterAnimTest::OnTriggerEnter(const Contact& contact) {
  const Node& other = contact.other->body()->node();
  // Both figures run this handler: the dummy is pushed back, and the puppet recoils with a broken
  // weapon.
  isSandbag ? TakeBlow(other) : BreakWeapon(other);
}

void FighterAnimTest::TakeBlow(const Node& attacker) {
  SetDelay(0.4f);
  // The direction has length 1, so distance does not matter. With the attacker at x 1 and the
  // dummy at x 3, the dummy gains 5 to the right.
  rigd->SetVelocity(rigd->velocity() + (node().position() - attacker.position()).normalized() * kBlowPush);
  // Finishes a running shake and returns the camera to rest, so that quick blows do not add up to
  // a lasting offset.
  Tween::CompleteAll(cameraTF);
  cameraTF->SetPosition(kCameraRest);
  Tween::Shake(cameraTF, 0.15f, {.strength = {0.1f, 0.1f}, .vibrato = 60, .randomness = 0});
  Tween::CompleteAll(anim->node());
  // Time runs at a tenth while the blow's delay lasts, and on scaled time this shake would crawl.
  Tween::Shake(anim, 0.5f, {.strength = {0.15f, 0.15f}, .vibrato = 25, .randomness = 0}).SetUnscaled();
}

void FighterAnimTest::BreakWeapon(const Node& dummy) {
  anim->Play(kCrash);
  rigd->SetVelocity({facing() * kKnock.x, 0});
  Shatter();
  // The break appears nearer to the puppet: between x 0 and x 2 it lies at 0.8.
  Place(*brokenObj, Lerp(node().position(), dummy.position(), 0.4f), {1, 1});
  // Hidden last, after `Shatter` has copied its sprite, position and rotation. The next stab or
  // swing shows it again.
  weaponRenderer->SetActive(false);
}

void FighterAnimTest::Shatter() {
  Place(testBrokenWeapon->node(), weaponRenderer->node().position(), node().scale(), weaponRenderer->node().rotation());
  testBrokenWeapon->Show(weaponRenderer->sprite, true);
  // There is no pool here for it to go back to.
  testBrokenWeapon->CancelCalls();
}

void FighterAnimTest::SetDelay(float time) { Restart(delay, CoDelay(time)); }

void FighterAnimTest::MakeDirt(Vec2 position, Vec2 scale) {
  // The pool is used in a circle, so once all are taken, the oldest puff is moved. It must not be
  // empty.
  Place(*effectObjPool[effectObjIdx], position, scale);
  effectObjIdx = (effectObjIdx + 1) % effectObjPool.size();
}

// Keeps one routine per handle. With two blows 0.2 seconds apart, the first delay would otherwise
// restore full speed at 0.4 seconds, although the second lasts until 0.6.
void FighterAnimTest::Restart(RoutineHandle& handle, Routine routine) {
  handle.Stop();
  handle = StartRoutine(std::move(routine));
}

Routine FighterAnimTest::CoDust() {
  // Has no end of its own; `KeepDust` stops it when the figure neither runs nor rolls.
  while (true) {
    MakeDirt(Ahead(kFeet), node().scale() * 0.8f);
    co_await Seconds(0.2f);
  }
}

Routine FighterAnimTest::CoJump() {
  anim->Play(kJump);
  co_await Until([this] { return !StateCheck(kJump) || anim->normalizedTime() >= 1; });
  // A fall that landed during the crouch took the jump over.
  if (!StateCheck(kJump)) co_return;
  // Set at take-off and not at the key press, so that ground contact during the crouch does not
  // count as the landing.
  bJump = true;
  anim->Play("Fighter_Air");
  // Adds to the velocity, so a run carries on into the jump.
  rigd->SetVelocity(rigd->velocity() + Vec2{0, kJumpSpeed});
}

Routine FighterAnimTest::CoStand() {
  co_await Seconds(1);
  anim->Play("Fighter_Stand");
}

Routine FighterAnimTest::CoDelay(float time) {
  TimeScaleManager::SetTimeScale(0.1f);
  // Waits in real time. On the scaled clock that it has just slowed to 0.1, a wait of 0.4 seconds
  // would take 4.
  co_await RealSeconds(time);
  TimeScaleManager::SetTimeScale(1);
}

Routine FighterAnimTest::CoStrike() {
  atkColliderObj->SetActive(true);
  // Real time again, so the slow motion that a hit sets off does not keep the collider on longer.
  co_await RealSeconds(0.1f);
  atkColliderObj->SetActive(false);
}

}  // namespace pomble
