/*
 * Gives a fighter a buff on entering the water's trigger and takes it away on leaving. The arena
 * sets `duration` before it switches the pool on.
 */
#include "game/arena/scenery/GimmickWaterFall.h"

#include "game/battle/InDataBuff.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/RoleManager.h"
#include "game/battle/UnitFighter.h"

namespace pomble {
namespace {

constexpr int kWaterfallBuffID = 22;

Ref<UnitFighter> FighterIn(const Contact& contact) {
  // With no battle environment the result is null, and both handlers then do nothing.
  return IngameEnv::instance ? IngameEnv::instance->FighterOf(contact.other) : nullptr;
}

}  // namespace

POMBLE_COMPONENT(GimmickWaterFall);

void GimmickWaterFall::OnTriggerEnter(const Contact& contact) {
  if (const auto unit = FighterIn(contact)) {
    // The buff gets the full duration however late the fighter steps in; leaving the water removes
    // it earlier.
    RoleManager::ApplyBuff(*unit, InDataBuff::Create(nullptr, kWaterfallBuffID, 0, duration));
  }
}

void GimmickWaterFall::OnTriggerExit(const Contact& contact) {
  if (const auto unit = FighterIn(contact)) RoleManager::RemoveBuff(*unit, BuffType::WaterFall);
}

}  // namespace pomble
