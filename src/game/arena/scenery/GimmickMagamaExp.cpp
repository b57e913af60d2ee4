/*
 * Runs a vent through its whole life in one routine: a warning, an explosion, a spell of lava and
 * a closing animation, after which it switches itself off. The explosion strikes once and knocks;
 * the lava checks repeatedly and only burns. Both go through CheckHit, which also rouses sleeping
 * or frozen fighters.
 */
#include "game/arena/scenery/GimmickMagamaExp.h"

#include "game/battle/InDataBuff.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/RoleManager.h"
#include "game/battle/UnitFighter.h"
#include "game/core/CameraController.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeScaleManager.h"

namespace pomble {
namespace {

constexpr float kCastTime = 3;
constexpr float kExpRange = 1;
constexpr float kKnockPower = 0.5f;
constexpr float kLavaSeconds = 5;
constexpr float kLavaInterval = 0.2f;
constexpr float kLavaRange = 1.68f;
constexpr int kMagmaBuffID = 77;
/// The share of its full health that each tick of the burn costs a fighter.
constexpr float kBurnShare = 0.02f;

}  // namespace

POMBLE_COMPONENT(GimmickMagamaExp);

void GimmickMagamaExp::Create(float posX) {
  node().SetX(posX);
  SetActive(true);
  // Without this, the routine of the earlier opening would go on and switch the vent off in the
  // midst of the new one.
  mEruption.Stop();
  mEruption = StartRoutine(CoErupt());
}

Routine GimmickMagamaExp::CoErupt() {
  anim->Play("MagmaExp_Appear", 0.0f);
  CameraController::instance->Shake(0.5f, 2, {0, 1}, 5);
  SoundManager::instance()->PlaySFX(SFXType::MagmaExpAppear);
  // The crack does no harm yet, which leaves fighters three seconds to move away.
  co_await Seconds(kCastTime);

  anim->Play("MagmaExp_Explosion");
  SoundManager::instance()->PlaySFX(SFXType::MagmaExpExplosion);
  CameraController::instance->Shake(0.6f, 4, {0, 1}, 5);
  for (const auto& unit : IngameEnv::instance->livingFighters()) {
    // The blast does not ask whether a fighter is airborne, so jumping is no escape, unlike with
    // the lava below.
    if (unit->colBody->enabled() && IsWithin(*unit, kExpRange)) CheckHit(*unit, true);
  }
  co_await Seconds(0.3f);

  // Five seconds in steps of 0.2 make about 25 checks, so a fighter who walks in late is caught
  // too.
  for (float left = kLavaSeconds; left > 0; left -= kLavaInterval) {
    for (const auto& unit : IngameEnv::instance->livingFighters()) {
      // A fighter already burning is passed over, so standing in the lava does not renew the burn
      // at every check.
      if (unit->isAirborne() || unit->data->HasBuff(BuffType::Burn)) continue;
      if (IsWithin(*unit, kLavaRange)) CheckHit(*unit, false);
    }
    co_await Seconds(kLavaInterval);
  }

  anim->Play("MagmaExp_Disappear");
  co_await Until([this] { return anim->normalizedTime() >= 1; });
  SetActive(false);
}

bool GimmickMagamaExp::IsWithin(const UnitFighter& unit, float range) const {
  // Height is ignored, and the edge of the range counts as inside.
  return std::abs(node().position().x - unit.position().x) <= range;
}

void GimmickMagamaExp::CheckHit(UnitFighter& target, bool isKnock) {
  if (isKnock) {
    target.data->curKnockPower = kKnockPower;
    target.Act(UnitAction::Knock, true);
    TimeScaleManager::instance->ChangeScaleImpact(0.3f, 0.3f, 0);
  }
  // A fighter whose Hp status is 500 gets a burn value of 10.
  const float burn = target.GetStatus(UnitStatus::Hp) * kBurnShare;
  RoleManager::ApplyBuff(target, InDataBuff::Create(nullptr, kMagmaBuffID, burn));
  for (const BuffType stupor : {BuffType::Sleep, BuffType::Frozen}) {
    // Checked first, so that CancelAct interrupts only a fighter who really was asleep or frozen,
    // not the action of one awake.
    if (!target.data->HasBuff(stupor)) continue;
    RoleManager::RemoveBuff(target, stupor);
    target.CancelAct(true);
  }
}

}  // namespace pomble
