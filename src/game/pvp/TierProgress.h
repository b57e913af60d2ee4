#pragma once

namespace pomble {

struct PvPTierRow;

/// How far the trophies are from this tier to the next: below 0 when they fall short of it, and 1 in the top tier.
float TierProgress(const PvPTierRow& tier, int trophy);
/// How much of the gauge over the whole ladder is filled.
float LadderProgress(int tier, int trophy);

}  // namespace pomble
