/*
 * Eases the camera sideways towards the fight, then sets the scenery layers to the same x. TargetX
 * supplies the point of interest: the env's own camera target if there is one, otherwise the
 * midpoint of the two outermost units. With no point the camera stays put, but the layers and the
 * arena are still updated.
 */
#include "game/arena/scenery/ArenaBase.h"
#include "game/arena/scenery/BackgroundLayer.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/Systems.h"
#include "game/battle/UnitFighter.h"
#include "game/core/CameraController.h"

namespace pomble {
namespace {

/// The camera goes only this share of the way to the fight, and no farther than the limit.
constexpr float kFollowShare = 0.2f;
constexpr float kFollowRate = 5;
constexpr float kCameraLimit = 0.5f;

}  // namespace

std::optional<float> SystemBackground::TargetX() {
  const IngameEnv& env = *IngameEnv::instance;
  if (env.trnCameraTarget) return env.trnCameraTarget->position().x;
  for (const auto& unit : env.unitList) {
    if (!unit->isAlive()) continue;
    const float x = unit->position().x;
    if (!mainTargetUnit || mainTargetUnit->position().x > x) mainTargetUnit = unit;
    if (!subTargetUnit || subTargetUnit->position().x < x) subTargetUnit = unit;
  }
  if (!mainTargetUnit) return std::nullopt;
  return (mainTargetUnit->position().x + subTargetUnit->position().x) / 2;
}

void SystemBackground::UpdateSystem() {
  Vec2 camera = CameraController::instance->camPos();
  if (const auto target = TargetX()) {
    // With the target at x 4 the goal is 0.8. From x 0, a frame of 0.02 s steps 0.02 * 0.8 * 5 =
    // 0.08, and the clamp stops the approach at 0.5.
    const float step = Time::delta() * (kFollowShare * *target - camera.x) * kFollowRate;
    camera.x = Clamp(camera.x + step, -kCameraLimit, kCameraLimit);
    CameraController::instance->SetCamPos(camera);
  }
  ArenaBase& arena = *IngameEnv::instance->arena;
  for (const auto& layer : arena.layerList) layer->SetPos({camera.x, 0});
  arena.UpdateArena();
}

}  // namespace pomble
