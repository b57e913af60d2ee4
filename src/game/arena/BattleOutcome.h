#pragma once

#include "engine/Prelude.h"
#include "model/Shared.h"

namespace pomble {

struct Data_League;
struct Data_TotemSet;

/// How a battle moves the player along a ladder: levels by followers, or PvP tiers by trophies.
struct StandingChange {
  int prevRank = 0, curRank = 0;
  int prevTotal = 0, curTotal = 0;
  /// Where the bar starts and ends. 0..1 is the rank held before, and every whole unit above is a rank gained.
  float alpha = 0, targetAlpha = 0;
  bool isAtTop = false;
};

/// The figures of the result screen, worked out from what the game manager noted before the battle and picked up in it.
struct BattleOutcome {
  static BattleOutcome OfStage(const Data_League& league, bool isWin, bool isTierUp,
                               const SharedList<Data_TotemSet>& sets);
  static BattleOutcome OfPvP(int opponentTrophy, bool isWin, const SharedList<Data_TotemSet>& sets);

  /// Followers or trophies; negative for a loss.
  int change = 0;
  int materials = 0;
  int coins = 0;
  StandingChange standing;
};

}  // namespace pomble
