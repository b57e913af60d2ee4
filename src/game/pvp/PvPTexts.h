#pragma once

#include <string>

#include "model/Enums.h"

namespace pomble {

/// Stands for a value that there is none of yet.
inline constexpr int kTextNoRecord = 726;

/// "Global" for None, or else the name of that country's ranking.
std::string ScopeName(Country scope);
/// A place in the ranking; 0 is none.
std::string RankText(int rank);
/// The season's countdown, in its two largest units.
std::string SeasonTimeText(int secondsLeft);
/// How long ago a fight was.
std::string AgeText(int seconds);

}  // namespace pomble
