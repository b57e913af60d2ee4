#pragma once

namespace pomble {

/// Narrows the list of tribes. A grade here is the one that the tribe's favour allows in PvP, and 0 is "any".
struct TribeFilter {
  bool Keeps(int tribeArea, int tribeGrade) const {
    return (area <= 0 || tribeArea == area) && (grade <= 0 || tribeGrade == grade) && (!acquired || tribeGrade > 0);
  }

  bool acquired = false;
  int grade = 0;
  int area = 0;
};

}  // namespace pomble
