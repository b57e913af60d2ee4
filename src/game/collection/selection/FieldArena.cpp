/*
 * Dresses an arena as locked, open or cleared through its lock, flag sprites and tint.
 */
#include "game/collection/selection/FieldArena.h"

#include "game/core/ResourceLobby.h"

namespace pomble {
namespace {

constexpr Color kLockedColor{0.5f, 0.5f, 0.5f, 1};

}  // namespace

POMBLE_COMPONENT(FieldArena);

void FieldArena::SetLook(bool isLocked, bool isClear) {
  goLock->SetActive(isLocked);
  SetFlags(isClear);
  arenaRenderer->color = isLocked ? kLockedColor : kWhite;
  // The flags copy the arena's tint and darken with it. SetFlags alone swaps sprites and leaves
  // the tint.
  for (const auto& flag : flagRenderers) flag->color = arenaRenderer->color;
}

void FieldArena::SetFlags(bool isClear) {
  for (const auto& flag : flagRenderers) flag->sprite = ResourceLobby::GetArenaFlagSprite(isClear ? 1 : 0);
}

}  // namespace pomble
