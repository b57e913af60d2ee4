#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Prelude.h"

/// Small helpers that every feature uses. The plain waits are the engine's: Seconds, RealSeconds, NextStep, EndOfFrame.
namespace pomble::SUtil {

/// Waits for the end of this frame, and then until the animator's clip has played that fraction of its length.
Routine WaitForComplete(Ref<Animator> animator, float targetTime = 1);

/// "3,10,7".
std::string ListToStr(const std::vector<int>& values);
std::string ListToStr(const std::vector<int64_t>& values);
/// An empty text leaves `values` alone. Throws std::invalid_argument at a piece that is not a number.
void StrToList(std::string_view text, std::vector<int>& values);

/// Turns each backslash followed by "n" into a line break.
std::string BreakLines(std::string text);

/// True once in `count` times.
inline bool Random(int count = 2) { return Random::Range(0, count) == 0; }

/// The LoginPlatform number of a platform's upper-case name; a guest's for any other.
int GetPlatformID(std::string_view name);

/// Shuffles with the game's generator, the same way with every standard library.
template <class List>
void Randomize(List& list) {
  const int count = static_cast<int>(list.size());
  if (count < 2) return;
  for (int i = 0; i < count; ++i) std::swap(list[i], list[Random::Range(i, count)]);
}

/// Throws std::out_of_range for an empty list.
template <class List>
auto RandomPick(const List& list) {
  return list.at(Random::Range(0, static_cast<int>(list.size())));
}

}  // namespace pomble::SUtil
