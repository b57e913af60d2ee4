#pragma once

#include "game/core/GameManager.h"
#include "game/state/UserAreaStageData.h"

namespace pomble {

/// Whether the stage being played is a PvP match.
inline bool IsPvPStage() { return GameManager::currentStage->leagueStatus() == LeagueStatus::PvP; }

/// Whether it is a promotion match.
inline bool IsTierUpStage() { return GameManager::currentStage->leagueStatus() == LeagueStatus::TierUpPlaying; }

}  // namespace pomble
