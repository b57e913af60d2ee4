#pragma once

#include "drive/Session.h"

namespace pomble::drive {

struct Match {
  int areaID = 1;
  int stageID = 1;
  bool isTierUp = false;
};

/// Taps the first node of that path that can be touched now, and answers whether there was one.
bool TryTap(Session& session, std::string_view path);

/// Deals with one thing that has put itself in the player's way: a talk, a pointing hand, or a pop-up. Answers whether
/// there was any.
bool HeedInterruption(Session& session);

/// Finds the way from the lobby into a match by pointer, through whatever story and lessons come up. It backs the
/// fighter in that place, counted from 1. Throws Failure if it does not get there.
void WalkToBattle(Session& session, const Match& match, int place);

}  // namespace pomble::drive
