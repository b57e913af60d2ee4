/*
 * Applies the per-frame physical upkeep to fighters with a dynamic body: the arena's edges, the
 * landing of a jump, walking speed and recovery. Dead fighters are still kept in bounds and
 * landed, but only living ones under AI control recover. Bars and talk boxes are refreshed after
 * the loop, so that they show the positions and HP of this frame.
 */
#include "game/arena/ItemFighterHP.h"
#include "game/arena/ItemTalkbox.h"
#include "game/battle/EffectManager.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/RoleManager.h"
#include "game/battle/Systems.h"
#include "game/battle/UnitFighter.h"
#include "game/data/ConfigData.h"

namespace pomble {
namespace {

constexpr float kArenaHalfWidth = 8;
constexpr float kDustInterval = 0.4f;
constexpr float kHpRecoveryInterval = 1;

/// Adds this frame to `timer`, and answers whether that completed an interval.
bool Tick(float& timer, float interval) {
  timer += Time::delta();
  if (timer < interval) return false;
  // The overshoot is carried over: 0.39 plus a frame of 0.02 completes an interval of 0.4 and
  // leaves 0.01.
  timer -= interval;
  return true;
}

void KeepInBounds(UnitFighter& unit) {
  const float x = unit.position().x;
  if (std::abs(x) <= kArenaHalfWidth) return;
  // A fighter at -8.3 is put back to -8 and stopped; one at exactly 8 is left alone.
  unit.node().SetX(Sign(x) * kArenaHalfWidth);
  unit.SetVelocity(0);
}

void FollowJump(UnitFighter& unit) {
  // A rising fighter is skipped because its feet are still at the floor just after take-off, and
  // it would land at once.
  if (!unit.isAirborne() || unit.rigid->velocity().y > 0) return;
  unit.data->jumpType = JumpType::Down;
  if (unit.footPosition().y <= ConfigData::FLOOR_POSY) unit.Land();
}

void Walk(UnitFighter& unit) {
  // With a speed of 0 the body's velocity isn't touched, so other movement carries on.
  if (unit.data->curSpeed == 0) return;
  // Only x is replaced. Keeping y lets jumps and falls run their course.
  unit.rigid->SetVelocity({unit.data->curSpeed * ConfigData::SPEED, unit.rigid->velocity().y});
  const bool isRunning = !unit.isAirborne() && unit.data->curAction != UnitAction::Idle;
  // The dust timer advances only while running on the ground, and otherwise holds its value.
  if (isRunning && Tick(unit.dirtTime, kDustInterval)) EffectManager::ShowDirt(unit.footPosition());
}

void Recover(UnitFighter& unit) {
  if (unit.isRestable()) unit.GainStamina(unit.GetStatus(UnitStatus::RecoveryStamina) * Time::delta());
  const float share = unit.GetStatus(UnitStatus::RecoveryHp);
  if (share > 0 && Tick(unit.recoveryHPTime, kHpRecoveryInterval)) {
    // HP comes once a second because the amount is cut to a whole number: a share of 0.02 on 120
    // heals 2 of 2.4, while the part for a single frame would be cut to 0.
    RoleManager::Heal(unit, static_cast<int>(share * unit.GetStatus(UnitStatus::Hp)), false);
  }
}

}  // namespace

void SystemFighterUnit::UpdateSystem() {
  for (const auto& unit : IngameEnv::instance->unitList) {
    if (unit->rigid->type() != BodyType::Dynamic) continue;
    KeepInBounds(*unit);
    FollowJump(*unit);
    Walk(*unit);
    if (unit->isAlive() && unit->data->isPlayAI) Recover(*unit);
  }
  RefreshBars();
  for (const auto& talkbox : IngameEnv::instance->talkboxList) talkbox->UpdateInfo();
}

void SystemFighterUnit::RefreshBars() {
  for (const auto& bar : IngameEnv::instance->hpList) bar->UpdateInfo();
  // Each bar has gone to its fighter, and a new buff may have widened it.
  ItemFighterHP::KeepNamesApart(IngameEnv::instance->hpList);
}

}  // namespace pomble
