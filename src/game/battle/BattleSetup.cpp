/*
 * Builds a battle straight from the tables by writing the player's state and the current stage.
 * Apply clears the player's state first, then fills in level, decks, fighters and stage, and
 * resets the time scale. Open adds what must surround it: the tables and the game manager before,
 * the scene and its Prepare after.
 */
#include "game/battle/BattleSetup.h"

#include "engine/app/Engine.h"
#include "game/battle/SceneIngame.h"
#include "game/battle/Stage.h"
#include "game/core/SUtil.h"
#include "game/core/ScenarioManager.h"
#include "game/core/TimeScaleManager.h"
#include "game/data/DataManager.h"
#include "game/data/Data_UserLevel.h"
#include "game/state/PlayerState.h"
#include "game/state/UserFighterData.h"
#include "game/state/UserInfoData.h"
#include "game/state/UserMiracleDeckData.h"
#include "game/state/UserTotemData.h"
#include "game/state/UserTotemDeckData.h"
#include "model/rules/Lookups.h"

namespace pomble {
namespace {

/// Past every step of the story.
constexpr int kStoryOver = 1000;

void EquipMiracles(const std::vector<int>& itemIDs, int level) {
  UserMiracleDeckRecord deck;
  for (int i = 0; i < std::ssize(itemIDs); ++i) {
    UserItemData::SetData(UserItemRecord{itemIDs[i], level});
    deck.Set(i, itemIDs[i]);
  }
  UserMiracleDeckData::SetData(deck);
}

// Gives each floor three slots in a row, for body, mask and wing: the first floor takes slots 0 to
// 2 with IDs 1 to 3, the second slots 3 to 5 with IDs 4 to 6. The deck stores the ID of the
// player's record, not TotemID. The tables must hold all three parts for the category and grade,
// since kind is dereferenced.
void EquipTotems(const std::vector<BattleSetup::TotemFloor>& floors) {
  UserTotemDeckRecord deck;
  int slot = 0;
  for (const auto& floor : floors) {
    for (const TotemType part : {TotemType::Body, TotemType::Mask, TotemType::Wing}) {
      const auto kind =
          FindTotem(DataManager::tables(), static_cast<int>(floor.category), floor.grade, static_cast<int>(part));
      const UserTotemRecord totem{.ID = slot + 1, .TotemID = kind->TotemID, .Level = 1};
      UserTotemData::SetData(totem);
      deck.Set(slot++, totem.ID);
    }
  }
  UserTotemDeckData::SetData(deck);
}

/// Answers its id.
int MakeFighter(const BattleSetup::Fighter& wish, const LeagueRow& league, int slot) {
  const auto& candidates = Data_Fighter::GetStageFighterList(league.AreaID, league.Grade, league.Level);
  const int fighterID = wish.fighterID != 0 ? wish.fighterID : SUtil::RandomPick(candidates)->FighterID;
  UserFighterData::RemoveFighter(fighterID, slot);
  const auto fighter = UserFighterData::CreatePvP(fighterID, slot, wish.tribeID, 0);
  if (wish.weaponID != 0) fighter->WeaponID = wish.weaponID;
  if (auto skills = wish.skillIDs) {
    // Works on a copy and makes it three long: {5} becomes 5, 0, 0 and an empty list clears all
    // three skills, while an absent list keeps what CreatePvP chose.
    skills->resize(3);
    std::tie(fighter->SkillID1, fighter->SkillID2, fighter->SkillID3) =
        std::tie((*skills)[0], (*skills)[1], (*skills)[2]);
  }
  return fighterID;
}

}  // namespace

void BattleSetup::MakeVeteran() {
  UserInfoRecord player;
  player.Name = "Guardian";
  player.Level = Data_UserLevel::list().back()->Level;
  player.MainScenario = kStoryOver;
  player.SubScenario = ~0;
  UserInfoData::SetMe(player);
  ScenarioManager::ResetProgressCache();
}

void BattleSetup::Apply() const {
  ClearPlayerState();
  MakeVeteran();
  EquipMiracles(miracles, miracleLevel);
  EquipTotems(totems);

  const auto league = FindLeague(DataManager::tables(), areaID, stageID, level);
  const int count = static_cast<int>(fighters.size());
  const auto stage = MakeShared<UserAreaStageData>();
  stage->AreaID = areaID;
  stage->StageID = stageID;
  stage->LeagueID = league->LeagueID;
  stage->Status = static_cast<int>(isTierUp ? LeagueStatus::TierUpPlaying : LeagueStatus::Playing);
  stage->SelectFighter = 1;
  const std::array places{&stage->Fighter1, &stage->Fighter2, &stage->Fighter3, &stage->Fighter4};
  // Slots count from 1. A fifth fighter makes places.at throw.
  for (int i = 0; i < count; ++i) *places.at(i) = MakeFighter(fighters[i], *league, i + 1);
  // Comes after the fighters are made, so they are still drawn from the league above; the tier
  // then replaces the stage, league and status, and hasGhost is ignored.
  if (pvpTier != 0) {
    stage->StageID = FindPvPTier(DataManager::tables(), pvpTier)->Grade;
    stage->LeagueID = pvpTier;
    stage->Status = static_cast<int>(LeagueStatus::PvP);
  } else if (const auto ghost = hasGhost ? stage->ghostData() : nullptr) {
    stage->EnermyFighter = count;
    Data_Ghost::CreateGhostDeck(ghost->GhostID);
  }

  GameManager::currentStage = stage;
  // The number of fighters doubles as the GameMode value.
  GameManager::currentMode = static_cast<GameMode>(count);
  TimeScaleManager::ResetTimeScale();
  TimeScaleManager::isStopGround = false;
}

void BattleSetup::Open(Engine& engine) const {
  if (Data_League::list().empty()) DataManager::LoadPackaged();
  if (!GameManager::instance) Instantiate("Prefabs/GameManager");
  Apply();
  SceneIngame::isHosted = true;
  GameManager::ChangeSceneDirect(SceneType::Ingame);
  // One frame has to run so that the new scene is in place before its instance is used.
  engine.Frame();
  SceneIngame::instance->Prepare();
}

}  // namespace pomble
