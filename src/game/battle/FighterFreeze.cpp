#include "game/battle/FighterFreeze.h"

#include "game/battle/IngameEnv.h"
#include "game/battle/UnitFighter.h"

namespace pomble {

void FighterFreeze::Hold() {
  for (const auto& fighter : IngameEnv::instance->unitList) {
    mHeld.push_back({fighter, fighter->rigid->velocity()});
    fighter->rigid->SetType(BodyType::Static);
    fighter->anim->anim->speed = 0;
  }
}

void FighterFreeze::Release() {
  // Last to first, so that of two holds the earlier one's velocities win.
  for (auto held = mHeld.rbegin(); held != mHeld.rend(); ++held) {
    if (!held->fighter) continue;
    held->fighter->rigid->SetType(BodyType::Dynamic);
    held->fighter->rigid->SetVelocity(held->velocity);
    held->fighter->anim->anim->speed = 1;
  }
  mHeld.clear();
}

}  // namespace pomble
