/*
 * Shows three counts as percentages and dims those that are zero.
 */
#include "game/totem/smith/TotemShares.h"

#include <numeric>

namespace pomble {
namespace {

constexpr float kAbsentAlpha = 0.2f;

}  // namespace

POMBLE_COMPONENT(TotemShares);

void TotemShares::SetData(const std::array<int, 3>& counts, int whole) {
  // At least 1, so that three zeros show 0%. Counts of 2, 1 and 0 with a whole of 4 show 50%, 25%
  // and 0%.
  const int total = std::max(1, whole > 0 ? whole : std::reduce(counts.begin(), counts.end()));
  for (size_t part = 0; part < counts.size(); ++part) {
    ratioGroup.at(part)->alpha = counts[part] > 0 ? 1 : kAbsentAlpha;
    txtRatioList.at(part)->SetText(Format("{0:F0}%", 100.0 * counts[part] / total));
  }
}

}  // namespace pomble
