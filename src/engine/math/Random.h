#pragma once

#include <cstdint>
#include <random>

#include "engine/math/Math.h"

namespace pomble {

/// A seedable generator that gives the same numbers with every standard library.
class RandomSource {
 public:
  explicit RandomSource(uint32_t seed = 1) : mEngine(seed) {}

  /// From `low` up to but without `high`; an empty range gives `low`.
  int Range(int low, int high);
  /// Both ends included.
  float Range(float low, float high);
  float Value() { return Range(0.0f, 1.0f); }

 private:
  std::mt19937 mEngine;
};

/// The generator that all game logic shares.
class Random {
 public:
  static void Seed(uint32_t seed);
  static int Range(int low, int high);
  static float Range(float low, float high);
  static float Value();

  /// For what is only seen, such as particles, so that looks never change how a battle goes.
  static RandomSource& visual();
};

}  // namespace pomble
