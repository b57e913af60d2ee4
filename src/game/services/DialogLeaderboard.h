#pragma once

#include <map>
#include <string>

#include "game/services/SystemSheet.h"

namespace pomble {

/// The stand-in game service's one leaderboard, on which there is only this computer's best.
class DialogLeaderboard : public SystemSheet {
 public:
  /// Takes the best score by leaderboard id.
  static void Open(const std::map<std::string, int>& scores);

 private:
  void Bind(Binder& bind) override { BIND(goEntry, goNoEntry, txtName, txtScore); }

  Ref<Node> goEntry, goNoEntry;
  Ref<Text> txtName, txtScore;
};

}  // namespace pomble
