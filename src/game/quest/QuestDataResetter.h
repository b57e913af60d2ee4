#pragma once

#include "engine/Prelude.h"
#include "model/DateTime.h"

namespace pomble {

/// Fetches the quests again once the server has renewed them for the day. It lives on the game manager's node.
class QuestDataResetter : public Component {
 public:
  /// Raised after each successful reload.
  static inline Event<> onUpdate;

  /// The hour (UTC) at which the quests are renewed.
  static std::chrono::hours resetHour();
  DateTime nextCheckDateTime() const { return mNextCheckDateTime; }

 private:
  void OnStart() override;
  void Schedule();
  Routine CoScheduleAfterLogin();
  Routine CoCheck();
  static Routine UpdateDailyUserQuest();

  DateTime mNextCheckDateTime;
};

}  // namespace pomble
