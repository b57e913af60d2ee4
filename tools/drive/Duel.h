#pragma once

#include <functional>
#include <vector>

#include "drive/Subcommand.h"
#include "game/battle/BattleSetup.h"
#include "game/data/Data_League.h"

/// Even fights, and the figures that the tables are tuned by.
namespace pomble::drive {

/// A fight in that league between two fighters of those tribes who are otherwise alike.
BattleSetup EvenFight(const Data_League& league, int tribeID, int otherTribeID);

/// Plays the round that has been set up, with no result screen, calling `advance` until it ends. Answers the winner's
/// slot, or 0 for a draw.
int PlayRound(const std::function<void()>& advance);

/// The tribes that fight in an area.
std::vector<int> TribesOfArea(int areaID);

template <class T>
T Pick(RandomSource& random, const std::vector<T>& list) {
  return list.at(random.Range(0, static_cast<int>(list.size())));
}

struct Score {
  void Add(bool isWin) {
    ++fights;
    wins += isWin;
  }
  int percent() const { return fights == 0 ? 0 : RoundToInt(100.0f * wins / fights); }

  int fights = 0;
  int wins = 0;
};

}  // namespace pomble::drive
