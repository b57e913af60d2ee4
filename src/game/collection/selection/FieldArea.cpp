/*
 * Moves an area's field towards an arena and back, and squashes and springs the arenas under the
 * player's touch.
 */
#include "game/collection/selection/FieldArea.h"

namespace pomble {
namespace {

constexpr float kZoomTime = 0.3f;
constexpr float kZoom = 2;

}  // namespace

POMBLE_COMPONENT(FieldArea);

void FieldArea::Bind(Binder& bind) {
  FieldBase::Bind(bind);
  BIND(fieldArenaList);
}

void FieldArea::EnterArena(int arenaID) {
  Tween::KillAll(node());
  Vec2 place;
  if (arenaID >= 0) {
    Spring(arenaID, kZoomTime);
    // The zoom doubles distances from the field's origin, so an arena at x 3 needs the field at -6
    // to come to the middle.
    place = {-kZoom * fieldArenaList.at(arenaID)->node().localPosition().x, 0.5f};
  }
  Tween::LocalMove(node(), place, kZoomTime).SetEase(Ease::InOutCubic);
  Tween::Scale(node(), arenaID >= 0 ? kZoom : 1, kZoomTime).SetEase(Ease::InOutCubic);
}

void FieldArea::PressArena(int arenaID) {
  Node& arena = fieldArenaList.at(arenaID)->node();
  Tween::KillAll(arena);
  Tween::Scale(arena, Vec2{1.1f, 0.85f} * ARENA_SCALE, 0.15f).SetEase(Ease::OutCubic);
}

void FieldArea::Spring(int arenaID, float seconds) {
  Node& arena = fieldArenaList.at(arenaID)->node();
  // A press may still be squashing the arena, and its tween would fight the spring over the scale.
  Tween::KillAll(arena);
  arena.SetScale(Vec2{0.85f, 1.1f} * ARENA_SCALE);
  Tween::Scale(arena, ARENA_SCALE, seconds).SetEase(Ease::OutElastic);
}

}  // namespace pomble
