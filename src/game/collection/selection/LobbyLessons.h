#pragma once

#include "game/core/GameTypes.h"

namespace pomble {

struct LeagueRow;

/// The moments of stage choice at which the lobby's tutorial and story go on. Outside the lobby nothing happens.
class LobbyLessons {
 public:
  static bool isTutorialOver();
  /// Lets the first tutorial take its next step, unless it is over.
  static void ResumeTutorial();
  /// Answers whether a chapter of the story starts on this field.
  static bool OnAreaShown(FieldType field);
  static void OnArenaShown();
  static void OnArenaFilled(const LeagueRow& league, bool isTierUp);
  static void OnFighterShown();
};

}  // namespace pomble
