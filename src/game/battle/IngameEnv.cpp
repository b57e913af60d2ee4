/*
 * Loads a battle's world and ties the current stage's fighters, the ghost and the player's
 * miracles together. LoadAsset comes first and creates the arena, the crowd and the fighter
 * objects with their HP bars and talk boxes. LoadData then gives those objects their records,
 * finds the player's and the enemy's fighter among them, and builds the ghost on the latter. Pause
 * and Resume keep gameState and the time scale in step.
 */
#include "game/battle/IngameEnv.h"

#include "game/arena/CrowdController.h"
#include "game/arena/ItemFighterHP.h"
#include "game/arena/ItemIngameSlot.h"
#include "game/arena/ItemTalkbox.h"
#include "game/arena/PanelGhostItem.h"
#include "game/arena/scenery/ArenaBase.h"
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

namespace pomble {
namespace {

constexpr int kMasterStageID = 4;
constexpr int kPvPCrowd = 60;
constexpr int kLargestLeagueCrowd = 70;
constexpr float kLeagueArenaY = 2.5f;
constexpr float kPvPArenaY = 2.42f;
constexpr float kArenaZ = 1;

// Outside PvP, stage 4 of area 2 gives "Prefabs/Arena/MasterArena_2", and stage 3 gives
// "Prefabs/Arena/Arena_2".
std::string ArenaPathOf(const UserAreaStageData& stage) {
  if (IsPvPStage()) return fmt::format("Prefabs/Arena/Arena_PvP{}", stage.StageID);
  return fmt::format("Prefabs/Arena/{}Arena_{}", stage.StageID == kMasterStageID ? "Master" : "", stage.AreaID);
}

}  // namespace

POMBLE_COMPONENT(IngameEnv);

void IngameEnv::Bind(Binder& bind) {
  BIND(floor, trnStage, trnHP, trnTalkBox, trnFighterHudPos);
  bind.Field("miracleSlots", slotList);
}

void IngameEnv::OnCreate() { instance = this; }

void IngameEnv::LoadAsset(int fighterCount, int crowdCount) {
  // Sets the flag and tests its old value in one step, so a second call returns before it can
  // create another arena or more fighters.
  if (std::exchange(mIsLoaded, true)) return;
  // Captures nothing and looks up `instance` when it is called, so it follows a later IngameEnv.
  TimeScaleManager::instance->isFightOver = [] { return instance->gameState == GameState::End; };
  ResourceCommon::Load();
  EffectManager::instance->Load();
  ResourceIngame::instance->Load();
  RootSystem::instance->Init();
  RoleManager::ResetSystem();
  LoadArena(crowdCount);
  // The numeric value of the game mode serves as the number of fighters when the caller gives
  // none.
  LoadFighters(fighterCount != 0 ? fighterCount : static_cast<int>(GameManager::currentMode));
}

void IngameEnv::LoadArena(int crowdCount) {
  const UserAreaStageData& stage = *GameManager::currentStage;
  arena = Instantiate<ArenaBase>(ArenaPathOf(stage), trnStage);
  arena->node().SetLocalPosition({0, IsPvPStage() ? kPvPArenaY : kLeagueArenaY});
  arena->node().SetLocalZ(kArenaZ);
  // Grows with the stage: area 1 stage 1 has 15 + 5 - 15 = 5 spectators, area 3 stage 2 has 40,
  // and area 5 stage 4 would have 80 but is held at 70. A count given by the caller isn't limited,
  // and PvP ignores it.
  if (crowdCount == 0) crowdCount = std::min(kLargestLeagueCrowd, 15 * stage.AreaID + 5 * stage.StageID - 15);
  CrowdController::instance->Load(IsPvPStage() ? kPvPCrowd : crowdCount);
}

void IngameEnv::LoadFighters(int fighterCount) {
  for (int i = 0; i < fighterCount; ++i) {
    // An empty place makes no fighter, so unitList can be shorter than the stage's list. The three
    // lists grow together here, which keeps their positions paired.
    if (GameManager::currentStage->fighterList().at(i) == 0) continue;
    const auto fighter = ResourceCommon::GetFighter();
    fighter->node().SetParent(trnStage);
    fighter->node().SetScale(1);
    fighter->SetActive(true);
    unitList.push_back(fighter);
    hpList.emplace_back(ResourceIngame::Get<ItemFighterHP>(trnHP));
    talkboxList.emplace_back(ResourceIngame::Get<ItemTalkbox>(trnTalkBox));
  }
}

void IngameEnv::LoadData() {
  gameState = GameState::Ready;
  const UserAreaStageData& stage = *GameManager::currentStage;
  const auto totems = UserTotemDeckData::GetData(DeckType::Me);
  const auto fighterIDs = stage.fighterList();
  int slot = 0;
  for (const auto& fighter : unitList) {
    // Walks the stage's places, counted from 1, past the empty ones. For the ids {7, 0, 9} the
    // first fighter gets slot 1 and the second slot 3, the numbering that SelectFighter and
    // EnermyFighter are compared with.
    do ++slot;
    while (fighterIDs.at(slot - 1) == 0);
    // Init has to come before SetTotem, which works on the fighter's data.
    fighter->Init(InDataFighter::Create(fighterIDs.at(slot - 1), slot));
    if (slot == stage.SelectFighter) {
      selectFighter = fighter;
      fighter->data->SetTotem(*totems);
    }
    if (slot == stage.EnermyFighter) enemyFighter = fighter;
  }
  if (!IsPvPStage()) arena->SetData(stage.AreaID);
  // Waits for the loop above, which sets the enemyFighter that the ghost is built on.
  LoadGhost();

  totemSetList = totems->GetTotemSet();
  miracleBonus = MiracleBonus::From(totemSetList);
  for (const auto& item : UserMiracleDeckData::GetData(DeckType::Me)->itemDataList) {
    // Empty places are skipped, and an item without a positive id is marked as the player's but
    // gets no bonus.
    if (!item) continue;
    item->isPlayer = true;
    if (item->ItemID > 0) miracleBonus.ApplyTo(*item);
  }
  InitSlots();
}

void IngameEnv::LoadGhost() {
  const UserAreaStageData& stage = *GameManager::currentStage;
  ghostData = nullptr;
  // A ghost joins only when the enemy's slot number equals the number of fighters: with four of
  // them, slot 4 brings one and slot 2 doesn't. A league stage also needs a rival, or else
  // ghostData stays empty and the panel is hidden.
  if (std::ssize(unitList) == stage.EnermyFighter) {
    if (IsPvPStage()) {
      ghostData = InDataGhost::Create(InDataUserInfoSet::Cache(), *enemyFighter);
    } else if (const auto rival = stage.ghostData()) {
      ghostData = InDataGhost::Create(rival, *enemyFighter);
    }
  }
  SceneIngame::instance->panelGhostItem->SetActive(static_cast<bool>(ghostData));
}

// Runs at loading and again for each round. The deck's list must be at least as long as slotList,
// because at() throws past its end.
void IngameEnv::InitSlots() {
  const auto& items = UserMiracleDeckData::GetData(DeckType::Me)->itemDataList;
  for (int i = 0; i < std::ssize(slotList); ++i) {
    const auto& item = items.at(i);
    slotList[i]->Init(item, i + 1);
    if (item && item->ItemID == kReviveItemID) reviveSlot = slotList[i];
  }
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
  if (!isLockBlur) arena->SetBlur(isBlur, duration, sizeX, sizeY);
}

// The first request for an id creates its record and later ones share it, so a change made through
// one holder is seen by the others.
Shared<UserItemData> IngameEnv::GetEnvItemData(int id) {
  auto& item = envItemDic[id];
  if (!item) item = MakeShared<UserItemData>(id, 1);
  return item;
}

}  // namespace pomble
