#pragma once

namespace pomble {

/// How much of something has been collected.
struct Tally {
  /// The sum over things that each have a `tally()`.
  template <class Range>
  static Tally Of(const Range& things) {
    Tally sum;
    for (const auto& thing : things) {
      const Tally part = thing.tally();
      sum.owned += part.owned;
      sum.total += part.total;
    }
    return sum;
  }

  bool isComplete() const { return owned == total; }
  float progress() const { return total > 0 ? static_cast<float>(owned) / static_cast<float>(total) : 0; }
  bool operator==(const Tally&) const = default;

  int owned = 0;
  int total = 0;
};

}  // namespace pomble
