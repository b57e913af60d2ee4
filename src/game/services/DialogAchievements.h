#pragma once

#include <map>
#include <string>

#include "game/services/SystemSheet.h"

namespace pomble {

class SUILoopScroll;

/// The stand-in game service's list of achievements, the furthest along first.
class DialogAchievements : public SystemSheet {
 public:
  /// Takes the percent by achievement id.
  static void Open(const std::map<std::string, int>& progress);

 private:
  void Bind(Binder& bind) override;

  Ref<SUILoopScroll> scroll;
  Ref<Text> txtCount;
};

}  // namespace pomble
