/*
 * Counts play time towards a random target and then runs the derived arena's Excute as a routine,
 * holding the count still while mIsShow is set so that two hazards cannot overlap.
 */
#include "game/arena/scenery/HazardArena.h"

#include "game/battle/IngameEnv.h"

namespace pomble {
namespace {

constexpr float kStrikeReach = 7.4f;

}  // namespace

void HazardArena::UpdateArena() {
  if (!areaData || mIsShow || IngameEnv::instance->gameState != GameState::Play) return;
  curAppearTime += Time::delta();
  if (curAppearTime > targetAppearTime) StartRoutine(CoHazard());
}

Routine HazardArena::CoHazard() {
  mIsShow = true;
  co_await Excute();
  curAppearTime = 0;
  DrawAppearTime();
  mIsShow = false;
}

bool HazardArena::IsBattleOver() { return IngameEnv::instance->gameState == GameState::End; }

float HazardArena::RandomStrikeX() { return Random::Range(-kStrikeReach, kStrikeReach); }

void HazardArena::ShowCover(const Ref<SpriteRenderer>& cover, float alpha, float seconds) {
  // Ends a HideCover fade that may still be running, whose completion would switch the cover off
  // while it is being shown.
  Tween::KillAll(cover);
  cover->SetActive(true);
  Tween::Fade(cover, alpha, seconds);
}

void HazardArena::HideCover(const Ref<SpriteRenderer>& cover, float seconds, Ease ease) {
  Tween::Fade(cover, 0, seconds).SetEase(ease).OnComplete(cover->Guarded([cover] { cover->SetActive(false); }));
}

}  // namespace pomble
