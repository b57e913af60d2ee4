/*
 * Tints the scene and shows light snow while the storm is cast, then swaps it for the storm
 * proper. While that lasts, each second gives every living fighter who is not Frozen the snow
 * buff. The end of the battle cuts the ticks short but not the winding down.
 */
#include "game/arena/scenery/ArenaSnow.h"

#include "game/battle/InDataBuff.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/RoleManager.h"
#include "game/battle/UnitFighter.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeScaleManager.h"

namespace pomble {
namespace {

constexpr float kChill = 0.4f;
constexpr float kStormSoundFade = 2;
constexpr int kSnowBuffID = 67;

}  // namespace

POMBLE_COMPONENT(ArenaSnow);

void ArenaSnow::Bind(Binder& bind) {
  ArenaBase::Bind(bind);
  BIND(gradientRenderer, snowParticle_Ready, snowParticle_Storm);
}

Routine ArenaSnow::Excute() {
  const float castTime = areaData->CastingTime;
  ShowCover(gradientRenderer, kChill, castTime);
  snowParticle_Ready->Play();
  co_await TimeScaleManager::YieldSec(castTime);

  snowParticle_Ready->Stop();
  snowParticle_Storm->Play();
  SoundManager::instance()->PlayLoop(SFXType::SnowStormLoop);
  // The wait comes first, so nobody is touched in the opening second. A part of a second still
  // counts as a tick: 4.5 gives five.
  for (float left = areaData->Duration; left > 0; --left) {
    co_await TimeScaleManager::YieldSec(1);
    if (IsBattleOver()) break;
    for (const auto& unit : IngameEnv::instance->livingFighters()) {
      // Skipped so that the storm does not apply its buff again to a fighter who is already
      // Frozen.
      if (unit->data->HasBuff(BuffType::Frozen)) continue;
      RoleManager::ApplyBuff(*unit, InDataBuff::Create(nullptr, kSnowBuffID));
    }
  }

  SoundManager::instance()->EndLoop(SFXType::SnowStormLoop, kStormSoundFade);
  snowParticle_Storm->Stop();
  // Not awaited: the routine ends while the cover is still fading.
  HideCover(gradientRenderer, castTime);
}

}  // namespace pomble
