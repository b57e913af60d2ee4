/*
 * Runs the moves that deal no blow, from hops and rolls to flinches, knock-downs and the victory
 * pose. Each sets a motion, moves or halts the fighter, and waits for a time or a landing. The
 * flinch and the knock-down take their push from curKnockPower in the fighter's data, so it must
 * be set before they start; when they run to the end they finish through ActArmed, which puts the
 * default weapon back.
 */
#include "game/battle/ActMoves.h"

#include "game/battle/EffectManager.h"
#include "game/battle/RoleManager.h"
#include "game/battle/UnitFighter.h"
#include "game/core/TimeScaleManager.h"
#include "game/data/ConfigData.h"

namespace pomble {
namespace {

constexpr float kRollSpeed = 1.3f;
constexpr float kRollBrake = 0.3f;
constexpr Vec2 kFlinchForce{0, 10};
/// The push of a knock-down that no blow has set up.
constexpr float kPlainKnockPower = 0.5f;
constexpr float kCrashSpeed = 0.75f;

// Takes the Ref by value, so the coroutine keeps its own copy while it is suspended. The hop lasts
// until landing.
Routine Hop(Ref<UnitFighter> fighter, bool isNear) {
  fighter->anim->ChangeMotion(UnitMotion::Jump);
  fighter->Move(isNear, false);
  fighter->Jump();
  co_await TimeScaleManager::YieldSec(0.1f);
  fighter->anim->ChangeMotion(UnitMotion::Air);
  co_await fighter->WaitForLanding();
}

}  // namespace

Routine ActRoll::Act() {
  fighter->colBody->SetEnabled(false);
  fighter->anim->ChangeMotion(UnitMotion::Roll);
  EffectManager::ShowDirt(fighter->footPosition());
  fighter->Move(-kRollSpeed, false, true, true);
  // About half the rolls put out a burn.
  if (fighter->data->HasBuff(BuffType::Burn) && Random::Value() > 0.5f)
    RoleManager::RemoveBuff(*fighter, BuffType::Burn);
  co_await TimeScaleManager::YieldSec(0.25f);
  fighter->colBody->SetEnabled(true);
  fighter->rigid->SetVelocity(fighter->rigid->velocity() * kRollBrake);
  fighter->Halt();
  co_await TimeScaleManager::YieldSec(0.166f);
}

Routine ActJumpNear::Act() { return Hop(fighter, true); }

Routine ActJumpFar::Act() { return Hop(fighter, false); }

Routine ActStiff::Act() {
  fighter->anim->ChangeMotion(UnitMotion::Damaged);
  fighter->Move(fighter->data->curKnockPower, false, false, true);
  fighter->Look(true);
  fighter->rigid->AddForce(kFlinchForce);
  co_await TimeScaleManager::YieldSec(0.1f);
  fighter->Halt();
  co_await TimeScaleManager::YieldSec(fighter->data->curStiffDelay);
  Exit();
}

Routine ActKnock::Act() {
  fighter->ChangePosZ(ConfigData::BACK_Z);
  fighter->anim->ChangeMotion(UnitMotion::Knocked);
  fighter->colBody->SetEnabled(false);
  fighter->Move(fighter->data->curKnockPower, false, true, false);
  fighter->Jump();
  // The push has been used, so it goes back to 0.5; otherwise a later knock without a power of its
  // own would repeat this blow's.
  fighter->data->curKnockPower = kPlainKnockPower;

  // A fighter knocked while time stands still never leaves the ground, so it must be told to come down.
  for (bool wasStopped = false; fighter->isAirborne();) {
    // wasStopped holds the last frame's state, so this fires on the frame in which isStopGround is
    // first seen to go from true to false.
    if (wasStopped && !TimeScaleManager::isStopGround) fighter->data->jumpType = JumpType::Down;
    wasStopped = TimeScaleManager::isStopGround;
    co_await EndOfFrame();
  }

  fighter->anim->ChangeMotion(UnitMotion::Down);
  fighter->Halt();
  EffectManager::ShowDirt(fighter->footPosition());
  co_await TimeScaleManager::YieldSec(0.5f);
  // A dead fighter stays down at the back with its collider off, since the steps below are
  // skipped.
  if (!fighter->isAlive()) co_return;
  fighter->anim->ChangeMotion(UnitMotion::Stand);
  fighter->colBody->SetEnabled(true);
  Close();
}

Routine ActCrash::Act() {
  fighter->anim->ChangeMotion(UnitMotion::Crash);
  fighter->Move(kCrashSpeed, false, false, false);
  co_await TimeScaleManager::YieldSec(0.25f);
  fighter->Halt();
  co_await TimeScaleManager::YieldSec(0.55f);
}

Routine ActWin::Act() {
  fighter->Halt();
  co_await TimeScaleManager::YieldSec(0.2f);
  fighter->Halt();
  fighter->anim->ChangeMotion(UnitMotion::Roar);
  co_await TimeScaleManager::YieldSec(0.2f);
  EffectManager::ShowEffect(EffectType::Win, fighter->position() + Vec2{fighter->facing() * -0.42f, 1.7f});
  co_await TimeScaleManager::YieldSec(0.8f);
}

}  // namespace pomble
