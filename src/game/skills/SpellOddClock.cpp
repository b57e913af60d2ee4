/*
 * Freezes the fighters and switches the ground and the root system off until the duration has run
 * out or the game ends. The normal end and a forced stop both go through LetTimeRun, so the freeze
 * and both switches are undone together.
 */
#include "game/skills/SpellOddClock.h"

#include "game/battle/RootSystem.h"
#include "game/skills/Combat.h"

namespace pomble {

using namespace combat;

POMBLE_COMPONENT(SpellOddClock);

Routine SpellOddClock::Process() {
  node().SetPosition({}, 0);
  BlurOn(0.05f);
  Sound(SFXType::OddClock);
  TimeScaleManager::isStopGround = true;
  RootSystem::instance->isEnable = false;
  mFreeze.Hold();

  for (float timeLeft = duration(); timeLeft > 0; timeLeft -= Time::delta()) {
    co_await NextFrame();
    // Ends the countdown early, yet still passes through the clean-up below the loop.
    if (IngameEnv::instance->gameState == GameState::End) break;
  }

  BlurOff(0.2f);
  LetTimeRun();
}

void SpellOddClock::ForceStop() {
  LetTimeRun();
  SpellBase::ForceStop();
}

void SpellOddClock::LetTimeRun() {
  mFreeze.Release();
  TimeScaleManager::isStopGround = false;
  RootSystem::instance->isEnable = true;
}

// The switch outlives the scene, which may be left while time stands still.
void SpellOddClock::OnDestroy() { TimeScaleManager::isStopGround = false; }

}  // namespace pomble
