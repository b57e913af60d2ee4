#pragma once

#include "engine/Prelude.h"
#include "model/Shared.h"

namespace pomble {

struct Data_League;
struct UserAreaStageData;

// What follows once a league battle's figures have been shown.

/// Plays whatever step of the tutorial or the story waits for this result.
Routine PlayResultStory(Shared<Data_League> league, bool isWin, bool isTierUp);

/// The ways on that are offered besides going home.
struct ResultChoices {
  static ResultChoices After(const UserAreaStageData& stage, bool isWin);

  bool canRestart = false;
  bool canGoNext = false;
};

}  // namespace pomble
