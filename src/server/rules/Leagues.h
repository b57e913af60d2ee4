#pragma once

#include "server/Player.h"

namespace pomble::server {

constexpr int kStagesPerArea = 4;

/// Refuses the request when the area or stage is not open.
UserAreaRecord& OpenArea(Player& player, int areaID);
Stage& OpenStage(Player& player, int areaID, int stageID);

/// Draws a stage's fighters and their rewards, and makes it ready.
void DealStage(Player& player, Stage& stage);

/// Puts the player into a league, opening its stage and any area that it leads to. This moves areas and stages in
/// memory.
void EnterLeague(Player& player, const LeagueRow& league);

/// Whether the stage is the furthest that the player has reached, a master stage aside.
bool IsFurthestStage(Player& player, const Stage& stage);

/// Every stage as the client knows them.
std::vector<UserAreaStageRecord> StageRecords(Player& player);

}  // namespace pomble::server
