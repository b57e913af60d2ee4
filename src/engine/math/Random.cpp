/*
 * Draws whole and fractional numbers from a seedable engine. The static calls share one generator;
 * visual() has another, so its draws leave the shared sequence alone.
 */
#include "engine/math/Random.h"

namespace pomble {
namespace {

RandomSource gShared;

}  // namespace

int RandomSource::Range(int low, int high) {
  if (high <= low) return low;
  const auto span = static_cast<uint64_t>(int64_t{high} - low);
  // Scales a 32-bit draw to the span: for 0 to 6, a draw of 2^31 gives 3.
  return static_cast<int>(low + static_cast<int64_t>((mEngine() * span) >> 32));
}

float RandomSource::Range(float low, float high) {
  constexpr uint32_t kTop = (1u << 24) - 1;
  const float t = static_cast<float>(mEngine() >> 8) / kTop;
  // Rounding in the interpolation could miss `high`.
  return t == 1 ? high : LerpUnclamped(low, high, t);
}

void Random::Seed(uint32_t seed) { gShared = RandomSource(seed); }
int Random::Range(int low, int high) { return gShared.Range(low, high); }
float Random::Range(float low, float high) { return gShared.Range(low, high); }
float Random::Value() { return gShared.Value(); }

RandomSource& Random::visual() {
  static RandomSource source;
  return source;
}

}  // namespace pomble
