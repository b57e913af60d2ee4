#pragma once

namespace pomble {

/// The grades of the first area that open the prayer room and the Guardian League.
inline constexpr int kQuestGrade = 3;
inline constexpr int kPvPGrade = 4;
/// The goods that are free once a day.
inline constexpr int kDailyGoodsID = 22;

bool IsPastTutorial();
int FirstAreaGrade();
/// Tells the player which league of the first area must be won to reach `grade`.
void ExplainLocked(int titleKey, int grade);

}  // namespace pomble
