#pragma once

#include "game/core/GameTypes.h"

namespace pomble {

struct LeagueRow;

/// The moments of stage choice at which the lobby's tutorial and story go on. Outside the lobby nothing happens.
class LobbyLessons {
 public:
  /// Lets the first tutorial take its next step, unless it is over.
  static void ResumeTutorial();
  /// Answers whether a chapter of the story starts on this field.
  static bool OnAreaShown(FieldType field);
  static void OnArenaShown();
  static void OnArenaFilled(const LeagueRow& league, bool isTierUp);
  static void OnFighterShown();
  /// For the lessons that wait until a dialog about skills or rules has been opened, and then closed.
  static void OnExplanationOpened();
  static void OnExplanationClosed();
};

}  // namespace pomble
