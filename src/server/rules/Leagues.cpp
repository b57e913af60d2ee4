/*
 * Moves a player into leagues and fills the stage that each one is fought on. EnterLeague updates
 * the area's record, finds or adds the stage, deals it, and then looks for areas that the new
 * position unlocks, which are entered by the same route. Areas and stages live in vectors, so a
 * reference taken before EnterLeague may dangle after it.
 */
#include "server/rules/Leagues.h"

namespace pomble::server {
namespace {

constexpr std::array kFighterFields = {&Stage::Fighter1, &Stage::Fighter2, &Stage::Fighter3, &Stage::Fighter4};
constexpr std::array kMatTypeFields = {&Stage::MatType1, &Stage::MatType2, &Stage::MatType3, &Stage::MatType4};

Stage* FindStage(Player& player, int areaID, int stageID) {
  for (Stage& stage : player.stages()) {
    if (stage.AreaID == areaID && stage.StageID == stageID) return &stage;
  }
  return nullptr;
}

// EnterLeague calls this again for each area opened here. The recursion ends because EnterLeague
// adds the area's record first, and areas with a record are skipped.
void OpenNewAreas(Player& player) {
  for (const auto& area : player.tables.area) {
    const auto first = FindLeague(player.tables, area->AreaID, 1);
    if (!first || FindRecord(player.areas(), &UserAreaRecord::AreaID, area->AreaID)) continue;
    if (first->OpenLeague <= player.topLeague()) EnterLeague(player, *first);
  }
}

}  // namespace

UserAreaRecord& OpenArea(Player& player, int areaID) {
  return *Found(FindRecord(player.areas(), &UserAreaRecord::AreaID, areaID));
}

Stage& OpenStage(Player& player, int areaID, int stageID) { return *Found(FindStage(player, areaID, stageID)); }

void DealStage(Player& player, Stage& stage) {
  const auto league = player.tables.league.Find(stage.LeagueID);
  auto fighters = FindStageFighters(player.tables, league->AreaID, league->Grade, league->Level);
  std::vector<RewardType> materials = {RewardType::Mat1, RewardType::Mat2, RewardType::Mat3, RewardType::Mat4};
  std::erase_if(materials, [&](RewardType type) { return (*league)[type] <= 0; });
  if (fighters.empty() || materials.empty()) {
    throw std::runtime_error(fmt::format("league {} has no fighters or pays no materials", league->LeagueID));
  }
  player.world.dice.Shuffle(fighters);
  player.world.dice.Shuffle(materials);

  // The client asks for fighters before it says which kind of match it wants, so there are enough for either.
  const std::size_t places = std::max(league->FighterCount, league->TierUpFighterCount);
  // With fewer fighters than places the list starts over: three places and fighters A and B give
  // A, B, A and 0. The check for empty lists above keeps the modulo from dividing by zero.
  for (std::size_t i = 0; i < kFighterFields.size(); ++i) {
    stage.*kFighterFields[i] = i < places ? fighters[i % fighters.size()]->FighterID : 0;
    stage.*kMatTypeFields[i] = i < places ? static_cast<int>(materials[i % materials.size()]) : 0;
  }
  stage.Status = static_cast<int>(LeagueStatus::Ready);
  stage.SelectFighter = stage.EnermyFighter = stage.Penalty = 0;
}

void EnterLeague(Player& player, const LeagueRow& league) {
  UserAreaRecord& area = EnsureRecord(player.areas(), &UserAreaRecord::AreaID, league.AreaID);
  area.Grade = league.Grade;
  area.LeagueID = league.LeagueID;

  // The grade serves as StageID, so leagues of one grade in an area share a stage and the latest
  // one entered replaces the others.
  Stage* stage = FindStage(player, league.AreaID, league.Grade);
  if (!stage) stage = &player.stages().emplace_back(Stage{{.AreaID = league.AreaID, .StageID = league.Grade}});
  stage->LeagueID = league.LeagueID;
  DealStage(player, *stage);
  OpenNewAreas(player);
}

bool IsFurthestStage(Player& player, const Stage& stage) {
  const auto top = player.tables.league.Find(player.topLeague());
  // If the top league has LeagueID 8 and grade 4, the stage must hold league 7; with LeagueID 7
  // and grade 3 it must hold 7 itself.
  return stage.LeagueID == top->LeagueID - (top->Grade == kStagesPerArea ? 1 : 0);
}

std::vector<UserAreaStageRecord> StageRecords(Player& player) {
  // Copying into the base type leaves out TribeID and Ended, which only the server uses.
  return {player.stages().begin(), player.stages().end()};
}

}  // namespace pomble::server
