/*
 * Turns trophy counts into fill fractions: one inside a tier, and one over the ladder that adds
 * the passed spans and marks to it.
 */
#include "game/pvp/TierProgress.h"

#include <algorithm>

#include "game/data/Data_PvPTier.h"

namespace pomble {
namespace {

/// The gauge's share of one tier's mark, and of the span between two marks.
constexpr float TIER_SIZE = 0.00896f;
constexpr float BLOCK_SIZE = 0.03105f;

bool IsTop(const PvPTierRow& tier) { return tier.TierID >= Data_PvPTier::max()->TierID; }

}  // namespace

float TierProgress(const PvPTierRow& tier, int trophy) {
  if (IsTop(tier)) return 1;
  const int span = Data_PvPTier::GetData(tier.TierID + 1)->NeedTrophy - tier.NeedTrophy;
  return static_cast<float>(trophy - tier.NeedTrophy) / static_cast<float>(span);
}

float LadderProgress(int tier, int trophy) {
  const auto byTrophy = Data_PvPTier::GetDataByTrophy(trophy);
  if (IsTop(*byTrophy)) return 1;
  const auto marks = static_cast<float>(tier);
  // Tier 3 at half way gives (0.5 + 2) * 0.03105 + 3 * 0.00896, about 0.1045. The floor keeps one
  // mark's width filled when the sum is smaller.
  return std::max(TIER_SIZE, (TierProgress(*byTrophy, trophy) + marks - 1) * BLOCK_SIZE + marks * TIER_SIZE);
}

}  // namespace pomble
