/*
 * Builds setups for even fights and plays rounds to their end. A setup has to be opened before
 * PlayRound, which works on the battle scene then in place.
 */
#include "drive/Duel.h"

#include "game/battle/IngameEnv.h"
#include "game/battle/SceneIngame.h"
#include "game/battle/UnitFighter.h"
#include "game/data/Data_Fighter.h"
#include "game/data/Data_Tribe.h"

namespace pomble::drive {
namespace {

/// Sudden death ends every sound round long before this.
constexpr float kPatienceSeconds = 600;

}  // namespace

BattleSetup EvenFight(const Data_League& league, int tribeID, int otherTribeID) {
  // Both sides get the first fighter of the stage's list, so that only tribe and slot differ.
  const int fighterID = Data_Fighter::GetStageFighterList(league.AreaID, league.Grade, league.Level).front()->FighterID;
  return {
      .areaID = league.AreaID,
      .stageID = league.Grade,
      .level = league.Level,
      .fighters = {{.tribeID = tribeID, .fighterID = fighterID}, {.tribeID = otherTribeID, .fighterID = fighterID}}};
}

int PlayRound(const std::function<void()>& advance) {
  IngameEnv& env = *IngameEnv::instance;
  env.OnEndBattle = nullptr;
  SceneIngame::instance->StartBattle();
  const double end = Time::unscaledNow() + kPatienceSeconds;
  while (env.gameState != GameState::End) {
    // Both ways out of the loop depend on advance letting time pass.
    if (Time::unscaledNow() > end) throw Failure("a round did not end");
    advance();
  }
  const auto winner = env.firstLivingFighter();
  return winner ? winner->data->slot : 0;
}

std::vector<int> TribesOfArea(int areaID) {
  std::vector<int> tribes;
  for (const auto& tribe : Data_Tribe::list()) {
    // Tribes of earlier areas count too: area 3 has those of areas 1 to 3.
    if (tribe->Area <= areaID) tribes.push_back(tribe->TribeID);
  }
  return tribes;
}

}  // namespace pomble::drive
