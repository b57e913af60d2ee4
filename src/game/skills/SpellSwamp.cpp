/*
 * Keeps a pool on the floor that gives a buff to grounded fighters within its range. Process calls
 * UpdateHeld once a frame, and fighterSet remembers who is inside, so that the buff is given on
 * entry and taken on leaving. Whoever is still in the set at the end loses it before the pool
 * sinks.
 */
#include "game/skills/SpellSwamp.h"

#include "game/skills/Combat.h"

namespace pomble {
namespace {

using namespace combat;

constexpr float kRange = 2.3f;
constexpr float kSinkDepth = 0.52f;
constexpr float kSinkTime = 1;

}  // namespace

POMBLE_COMPONENT(SpellSwamp);

void SpellSwamp::Bind(Binder& bind) { BIND(trnSwamp); }

Routine SpellSwamp::Process() {
  // The end of a run does not empty the set, and a fighter left in it would not count as newly
  // arrived.
  fighterSet.clear();
  node().SetPosition({position.x, ConfigData::FLOOR_POSY}, ConfigData::FRONT_Z);
  // A sinking tween that is still running would drag the pool down again after the reset.
  Tween::KillAll(trnSwamp);
  trnSwamp->SetLocalPosition({});
  Sound(SFXType::SwampAppear);

  for (float timeLeft = duration(); timeLeft > 0;) {
    UpdateHeld();
    co_await NextFrame();
    if (IngameEnv::instance->gameState == GameState::End) break;
    // While the ground is stopped the pool does not age, but entering and leaving still count.
    if (!TimeScaleManager::isStopGround) timeLeft -= Time::delta();
  }

  for (const auto& held : fighterSet) held->data->RemoveBuff(BuffType::Swamp);
  Tween::LocalMoveY(trnSwamp, -kSinkDepth, kSinkTime).SetEase(Ease::InCubic);
  co_await Seconds(kSinkTime);
}

// Being airborne counts as leaving, so a fighter that jumps on the spot loses the buff and is
// treated as a new arrival when it lands.
void SpellSwamp::UpdateHeld() {
  for (const auto& unit : IngameEnv::instance->livingFighters()) {
    if (std::abs(unit->position().x - position.x) <= kRange && !unit->isAirborne()) {
      if (fighterSet.insert(unit).second) CheckHit(*unit);
    } else if (fighterSet.erase(unit)) {
      unit->data->RemoveBuff(BuffType::Swamp);
    }
  }
}

void SpellSwamp::CheckHit(UnitFighter& target) const {
  if (target.data->HasBuff(BuffType::Swamp)) return;
  RoleManager::ApplyBuff(target, MakeBuff(nullptr, value(), 0));
  Sound(Random::Value() > 0.5f ? SFXType::SwampStep1 : SFXType::SwampStep2);
}

}  // namespace pomble
