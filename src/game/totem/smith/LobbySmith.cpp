/*
 * Animates the smith in the lobby. StartWork runs a loop that plays stroke after stroke until
 * EndWork stops it, and the animation action calls OnHitEvent to shake the stump.
 */
#include "game/totem/smith/LobbySmith.h"

#include "game/core/AnimationAction.h"
#include "game/core/NameHash.h"
#include "game/core/ResourceLobby.h"
#include "game/core/SUtil.h"
#include "game/totem/smith/SmithJob.h"

namespace pomble {
namespace {

/// One stroke in so many is a hard one.
constexpr int kHardWorkOdds = 25;

}  // namespace

POMBLE_COMPONENT(LobbySmith);

void LobbySmith::Bind(Binder& bind) {
  LobbyFigure::Bind(bind);
  BIND(trnStump, sculptureRenderer);
  puppet->node().Get<AnimationAction>()->action0 = {this, &LobbySmith::OnHitEvent};
}

void LobbySmith::Appear() { Walk(10, 5, 7, NameHash::ANIM_SMITH_MOVE, NameHash::ANIM_SMITH_MOVEEND); }

void LobbySmith::StartWork() {
  // Nothing starts on an inactive node. On an active one a running loop is replaced, so there is
  // never a second.
  if (!node().isActive()) return;
  workLoop.Stop();
  workLoop = StartRoutine(CoWork());
}

Routine LobbySmith::CoWork() {
  co_await NextFrame();
  while (true) {
    puppet->Play(SUtil::Random(kHardWorkOdds) ? NameHash::ANIM_SMITH_HARDWORK : NameHash::ANIM_SMITH_WORK, 0);
    co_await SUtil::WaitForComplete(puppet);
  }
}

void LobbySmith::EndWork() {
  if (!workLoop) return;
  workLoop.Stop();
  puppet->Play(NameHash::ANIM_SMITH_COMPLETE);
}

void LobbySmith::SetSculptrueState(float progress) {
  // Stage 0 has a sprite of its own, so an empty stump needs this separate test: 0.01 already
  // shows the raw log.
  sculptureRenderer->sprite = progress == 0 ? Sprite() : ResourceLobby::GetSculptureSprite(SmithJob::StageOf(progress));
}

void LobbySmith::OnHitEvent() {
  Tween::KillAll(trnStump);
  // A killed shake can leave the stump to one side; without this the offsets would add up.
  trnStump->SetLocalPosition({});
  Tween::Shake(trnStump, 0.1f, {.strength = {0.2f, 0}, .vibrato = 45, .randomness = 0});
}

}  // namespace pomble
