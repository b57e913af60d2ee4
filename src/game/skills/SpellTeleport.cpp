/*
 * Shifts the caster's own fighter sideways, with one visual where it leaves and another where it
 * arrives. The short waits let the first visual show before the fighter moves.
 */
#include "game/skills/SpellTeleport.h"

#include "game/skills/Combat.h"

namespace pomble {
namespace {

using namespace combat;

void ShowAt(Node& visual, const UnitFighter& fighter) {
  visual.SetPosition(fighter.position(), fighter.trnBodyPivot->z() - 0.5f);
  visual.SetActive(true);
}

}  // namespace

POMBLE_COMPONENT(SpellTeleport);

void SpellTeleport::Bind(Binder& bind) { BIND(goStart, goEnd); }

Routine SpellTeleport::Process() {
  node().SetPosition({}, 0);
  goStart->SetActive(false);
  goEnd->SetActive(false);
  BlurOn();
  const auto fighter = ownFighter();
  // Both the distance and the final height are based on this spot, so movement during the next two
  // waits is overridden.
  const Vec2 from = fighter->position();
  co_await Seconds(0.1f);

  ShowAt(*goStart, *fighter);
  HitStop(0.1f, 0.15f);
  co_await Seconds(0.033f);

  // From 1 with a drop at 6 and a value of 3, the offset of 5 is cut to 3 and x becomes 4. The
  // stage ends are applied afterwards.
  const float x = from.x + Clamp(position.x - from.x, -value(), value());
  fighter->node().SetPosition({Clamp(x, -ConfigData::STAGE_ENDPOINT, ConfigData::STAGE_ENDPOINT), from.y});
  ShowAt(*goEnd, *fighter);
  Sound(SFXType::HitJump2);
  co_await Seconds(0.3f);

  BlurOff();
  co_await Seconds(0.7f);
}

}  // namespace pomble
