#pragma once

#include "server/Player.h"

namespace pomble::server {

/// Opens, renews and closes quests, and clears the achievements whose counters have reached their targets.
void UpdateProgress(Player& player);

/// The quests and achievements as the client has them when an action begins.
class ProgressSnapshot {
 public:
  explicit ProgressSnapshot(Player& player)
      : quests_(player.questBook().quests), achievements_(player.achievements()) {}

  /// Puts what has changed since into the common part of a reply.
  void ReportChanges(Player& player, ResponseData& reply);

 private:
  std::vector<UserQuestRecord> quests_;
  std::vector<UserAchievementRecord> achievements_;
};

}  // namespace pomble::server
