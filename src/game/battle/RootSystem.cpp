/*
 * Owns the battle's systems and steps them each frame in list order. Init must run before a single
 * system is asked for, since the list is empty until then.
 */
#include "game/battle/RootSystem.h"

#include "game/battle/Systems.h"

namespace pomble {

POMBLE_COMPONENT(RootSystem);

void RootSystem::OnCreate() { instance = this; }

// Clears the old list first, so a second call does not double the systems. StopAll also disables
// the component, and Init does not enable it again.
void RootSystem::Init() {
  StopAll();
  // Keep this order the same as IngameSystemType, whose values index the list: GhostAI is 4, the
  // fifth one pushed.
  mSystemList.push_back(std::make_unique<SystemBuff>());
  mSystemList.push_back(std::make_unique<SystemFighterAI>());
  mSystemList.push_back(std::make_unique<SystemFighterUnit>());
  mSystemList.push_back(std::make_unique<SystemBackground>());
  mSystemList.push_back(std::make_unique<SystemGhostAI>());
  isEnable = true;
}

void RootSystem::Update() {
  if (isEnable) {
    UpdateAll();
  } else {
    UpdateSystem(IngameSystemType::GhostAI);
  }
}

void RootSystem::UpdateAll() {
  for (const auto& system : mSystemList) system->UpdateSystem();
}

void RootSystem::UpdateSystem(IngameSystemType type) { mSystemList.at(static_cast<size_t>(type))->UpdateSystem(); }

void RootSystem::StopAll() {
  mSystemList.clear();
  SetEnabled(false);
}

}  // namespace pomble
