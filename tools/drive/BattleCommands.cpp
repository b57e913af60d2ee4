/*
 * Teaches the script player five commands that start, report or decide fights without the usual
 * play. Those that deal with the server send their requests through Ask in the order that a real
 * match would: the fighters or an opponent, then the start, then the result. The others reach into
 * the running IngameEnv and change its fighters directly, so they throw a Failure when no round is
 * there.
 */
#include "drive/Player.h"
#include "drive/Requests.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/IngameStatistics.h"
#include "game/battle/RoleManager.h"
#include "game/battle/UnitFighter.h"
#include "game/core/GameManager.h"
#include "game/data/Data_League.h"
#include "game/net/APIConnecter.h"
#include "game/pvp/InDataUserInfoSet.h"
#include "game/state/UserAreaData.h"
#include "game/state/UserAreaStageData.h"
#include "game/state/UserInfoData.h"

namespace pomble::drive {
namespace {

using Words = Player::Words;

constexpr int kMasterStageID = 4;

/// Does what the stage's dialog does, backing the first fighter.
void EnterBattle(Player& player, Words words) {
  const int areaID = std::stoi(words[0]);
  const int stageID = std::stoi(words[1]);
  Ask(player.session, "the fighters", [=](auto reply) { APIConnecter::UpdateFighterInfo(areaID, stageID, reply); });
  // The stage is looked up after the fighters have been asked for, since the first fighter's tribe
  // goes into the request that starts the battle.
  const auto offered = GameManager::currentStage = UserAreaStageData::GetData(areaID, stageID);
  const int tribeID = UserFighterData::GetData(offered->Fighter1, 1)->TribeID;
  // The count is cast straight to the enum, so GameMode's values have to agree with the numbers of
  // fighters.
  GameManager::currentMode = static_cast<GameMode>(offered->fighterCount());
  GameManager::currentRewardType = offered->MatType1;
  // Follower and Level are noted before the battle is asked for, so that they hold what the player
  // had going in.
  GameManager::prevFollower = UserInfoData::me()->Follower;
  GameManager::prevLevel = UserInfoData::me()->Level;

  Ask(player.session, "the battle",
      [=](auto reply) { APIConnecter::StartPlay(1, areaID, stageID, tribeID, 0, reply); });
  UserAreaStageData& stage = *GameManager::currentStage;
  stage.SelectFighter = 1;
  stage.Status = static_cast<int>(LeagueStatus::Playing);
  if (stageID == kMasterStageID) {
    // Here the enemy is the fighter whose number equals the count, so a stage of three gets 3
    // while the player has 1.
    stage.EnermyFighter = stage.fighterCount();
    Data_Ghost::CreateGhostDeck(stage.ghostData()->GhostID);
  }
  GameManager::FadeToScene(SceneType::Ingame);
}

/// Tells the server of a whole PvP fight without showing one.
void ReportDuel(Player& player, Words words) {
  // Checked before the first request, so a mistyped word leaves no duel half reported.
  if (words[0] != "win" && words[0] != "lose") throw Failure("a duel is decided by win or lose");
  const int winner = words[0] == "win" ? 1 : 2;
  Ask(player.session, "an opponent", &APIConnecter::GetMatchUserData);
  Ask(player.session, "the duel", &APIConnecter::StartPlayPvP);
  Ask(player.session, "the result",
      [=](auto reply) { APIConnecter::EndPlayPvP(winner, "{}", InDataUserInfoSet::Cache().name, {}, reply); });
}

/// Reports promotion matches as won, without fighting them, until the player has reached a league.
void Promote(Player& player, Words words) {
  const int goal = std::stoi(words[0]);
  // The goal itself is not fought for: with 5, leagues 1 to 4 are considered. The area's grade is
  // read afresh on each pass, so a win reported for one league can make the next one eligible.
  // Leagues on the master stage, or out of step with the area's grade or the stage's league, are
  // passed over.
  for (int leagueID = 1; leagueID < goal; ++leagueID) {
    const auto league = Data_League::GetData(leagueID);
    const int areaID = league->AreaID;
    const int stageID = league->Grade;
    if (stageID == kMasterStageID || UserAreaData::GetData(areaID)->Grade != stageID ||
        UserAreaStageData::GetData(areaID, stageID)->LeagueID != leagueID) {
      continue;
    }
    Ask(player.session, "the fighters", [=](auto reply) { APIConnecter::UpdateFighterInfo(areaID, stageID, reply); });
    Ask(player.session, "the battle", [=](auto reply) { APIConnecter::StartPlay(1, areaID, stageID, 1, 1, reply); });
    Ask(player.session, "the result",
        [=](auto reply) { APIConnecter::EndPlay(areaID, stageID, 1, 1, stageID, "{}", {}, reply); });
  }
}

void DecideRound(Player& player, Words words) {
  if (words[0] != "win" && words[0] != "lose") throw Failure("a round is decided by win or lose");
  // The instance is tested first because the wait may begin before a battle scene exists.
  const auto isPlaying = [] { return IngameEnv::instance && IngameEnv::instance->gameState == GameState::Play; };
  if (!player.session.RunUntil(isPlaying, Player::kPatience)) throw Failure("no round is being fought");
  const IngameEnv& env = *IngameEnv::instance;
  // To lose, the player's fighter must fall, so its nearest target is spared instead. Everyone
  // else still alive then takes damage equal to their full health, not merely what they have left.
  const auto survivor = words[0] == "win" ? env.selectFighter : env.GetNearTarget(*env.selectFighter, 0);
  for (const auto& fighter : env.livingFighters()) {
    if (fighter != survivor) RoleManager::Damaged(survivor, *fighter, fighter->data->Hp, true);
  }
}

/// Lets a script aim at fighters, who would otherwise be elsewhere by the time a spell strikes.
void CalmFighters(Player&, Words) {
  if (!IngameEnv::instance) throw Failure("no round is being fought");
  for (const auto& fighter : IngameEnv::instance->unitList) {
    // The AI goes off before the act is cancelled, so that it has no say in what comes next.
    fighter->data->isPlayAI = false;
    fighter->CancelAct(true);
    fighter->Idle();
  }
}

// Nothing reads the array; it exists so that its initializers teach the commands as the program
// starts.
[[maybe_unused]] const bool kTaught[] = {
    Player::Teach("calm-fighters", "", CalmFighters),       Player::Teach("battle", "AREA STAGE", EnterBattle),
    Player::Teach("duel", "win|lose", ReportDuel),          Player::Teach("promote", "LEAGUE", Promote),
    Player::Teach("decide-round", "win|lose", DecideRound),
};

}  // namespace
}  // namespace pomble::drive
