/*
 * Plays the ghost's use of a miracle: the aim follows the target for a while, the item is used,
 * and the aim fades out. One routine handle carries the whole sequence, so a new item or Cancel
 * stops whatever is under way.
 */
#include "game/arena/PanelGhostItem.h"

#include "game/arena/MiracleAim.h"
#include "game/battle/InDataGhost.h"
#include "game/battle/IngameEnv.h"
#include "game/core/TimeScaleManager.h"
#include "game/state/UserItemData.h"

namespace pomble {
namespace {

constexpr float kPictureY = 1.5f;
/// The share of the way to its target that the aim covers each frame.
constexpr float kFollow = 0.2f;

}  // namespace

POMBLE_COMPONENT(PanelGhostItem);

void PanelGhostItem::Bind(Binder& bind) { BIND(aim); }

void PanelGhostItem::ShowItem(const Shared<UserItemData>& userItemData, const Ref<Node>& trnTarget, Vec2 offset) {
  mItemEffect.Stop();
  mItemEffect = StartRoutine(ShowItemIcon(userItemData, trnTarget, offset));
}

void PanelGhostItem::Cancel() {
  mItemEffect.Stop();
  aim->Hide();
}

// Call this after aim->Show, since coversArena reads the range set there. A stopped ground or a
// range that fills the arena takes the shortest delay instead of a random one.
float PanelGhostItem::GetAITime() const {
  const auto& ghost = *IngameEnv::instance->ghostData;
  if (TimeScaleManager::isStopGround || aim->coversArena()) return ghost.miracleDelayMin;
  return Random::Range(ghost.miracleDelayMin, ghost.miracleDelayMax);
}

Routine PanelGhostItem::ShowItemIcon(Shared<UserItemData> userItemData, Ref<Node> trnTarget, Vec2 offset) {
  // Worked out anew at each call, so the aim keeps up with a target that moves during the
  // countdown.
  const auto targetPoint = [&] { return trnTarget ? trnTarget->position() + offset : offset; };
  aim->Show(userItemData->data(), userItemData->ItemImageIndex());
  float x = targetPoint().x;
  for (float timeLeft = GetAITime(); timeLeft > 0; timeLeft -= Time::delta()) {
    aim->PointAt({x, kPictureY});
    co_await NextFrame();
    x = Lerp(aim->coversArena() ? 0 : x, targetPoint().x, kFollow);
  }
  // The item is used where the aim has got to, not where the target stands, though the height is
  // the target's. A Cancel after this point merely cuts the fade short.
  IngameEnv::instance->ghostData->UseMiracle(*userItemData, {x, targetPoint().y});
  co_await aim->FadeOut();
}

}  // namespace pomble
