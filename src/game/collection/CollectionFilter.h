#pragma once

namespace pomble {

/// Narrows a collection to what the player has had, to one grade, or both. Grade 0 is "any".
struct CollectionFilter {
  bool FilterExists() const { return acquired || grade > 0; }
  bool Keeps(bool isAcquired, int itsGrade) const {
    return (!acquired || isAcquired) && (grade <= 0 || itsGrade == grade);
  }

  bool acquired = false;
  int grade = 0;
};

}  // namespace pomble
