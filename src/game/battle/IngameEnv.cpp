#include "game/battle/IngameEnv.h"

#include "game/battle/EffectManager.h"
#include "game/battle/InDataGhost.h"
#include "game/battle/ResourceIngame.h"
#include "game/battle/RoleManager.h"
#include "game/battle/RootSystem.h"
#include "game/battle/SceneIngame.h"
#include "game/battle/Stage.h"
#include "game/battle/UnitFighter.h"
#include "game/core/ResourceCommon.h"
#include "game/core/TimeScaleManager.h"
#include "game/pvp/InDataUserInfoSet.h"

#pragma clang diagnostic ignored "-Wunused-parameter"
namespace pomble {

POMBLE_COMPONENT(IngameEnv);

void IngameEnv::Bind(Binder& bind) {
  BIND(floor, trnStage, trnHP, trnTalkBox, trnFighterHudPos);
}

void IngameEnv::OnCreate() { instance = this; }

void IngameEnv::LoadAsset(int fighterCount, int crowdCount) {
  if (std::exchange(mIsLoaded, true)) return;
  TimeScaleManager::instance->isFightOver = [] { return instance->gameState == GameState::End; };
  ResourceCommon::Load();
  EffectManager::instance->Load();
  ResourceIngame::instance->Load();
  RootSystem::instance->Init();
  RoleManager::ResetSystem();
  LoadArena(crowdCount);
  LoadFighters(fighterCount != 0 ? fighterCount : static_cast<int>(GameManager::currentMode));
}

void IngameEnv::LoadArena(int crowdCount) {
}

void IngameEnv::LoadFighters(int fighterCount) {
  for (int i = 0; i < fighterCount; ++i) {
    if (GameManager::currentStage->fighterList().at(i) == 0) continue;
    const auto fighter = ResourceCommon::GetFighter();
    fighter->node().SetParent(trnStage);
    fighter->node().SetScale(1);
    fighter->SetActive(true);
    unitList.push_back(fighter);
  }
}

void IngameEnv::LoadData() {
  gameState = GameState::Ready;
  const UserAreaStageData& stage = *GameManager::currentStage;
  const auto totems = UserTotemDeckData::GetData(DeckType::Me);
  const auto fighterIDs = stage.fighterList();
  int slot = 0;
  for (const auto& fighter : unitList) {
    do ++slot;
    while (fighterIDs.at(slot - 1) == 0);
    fighter->Init(InDataFighter::Create(fighterIDs.at(slot - 1), slot));
    if (slot == stage.SelectFighter) {
      selectFighter = fighter;
      fighter->data->SetTotem(*totems);
    }
    if (slot == stage.EnermyFighter) enemyFighter = fighter;
  }
  LoadGhost();

  totemSetList = totems->GetTotemSet();
  miracleBonus = MiracleBonus::From(totemSetList);
  for (const auto& item : UserMiracleDeckData::GetData(DeckType::Me)->itemDataList) {
    if (!item) continue;
    item->isPlayer = true;
    if (item->ItemID > 0) miracleBonus.ApplyTo(*item);
  }
  InitSlots();
}

void IngameEnv::LoadGhost() {
  const UserAreaStageData& stage = *GameManager::currentStage;
  ghostData = nullptr;
  if (std::ssize(unitList) == stage.EnermyFighter) {
    if (IsPvPStage()) {
      ghostData = InDataGhost::Create(InDataUserInfoSet::Cache(), *enemyFighter);
    } else if (const auto rival = stage.ghostData()) {
      ghostData = InDataGhost::Create(rival, *enemyFighter);
    }
  }
}

void IngameEnv::InitSlots() {
}

void IngameEnv::Pause() {
  gameState = GameState::Pause;
  TimeScaleManager::instance->Pause();
}

void IngameEnv::Resume() {
  gameState = GameState::Play;
  TimeScaleManager::instance->Resume();
}

void IngameEnv::SetBlurLayer(bool isBlur, float duration, float sizeX, float sizeY) {
}

Shared<UserItemData> IngameEnv::GetEnvItemData(int id) {
  auto& item = envItemDic[id];
  if (!item) item = MakeShared<UserItemData>(id, 1);
  return item;
}

}  // namespace pomble
