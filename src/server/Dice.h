#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

namespace pomble::server {

/// The source of every draw in the game's rules.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : engine_(seed) {}

  /// Both ends are included; an empty range gives `min`.
  int Between(int min, int max) { return max <= min ? min : std::uniform_int_distribution(min, max)(engine_); }

  bool Chance(double probability) { return std::uniform_real_distribution(0.0, 1.0)(engine_) < probability; }

  /// An index, drawn in proportion to its weight.
  std::size_t Weighted(const std::vector<double>& weights) {
    if (std::ranges::none_of(weights, [](double weight) { return weight > 0; })) throw NothingToDraw();
    return std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(engine_);
  }

  template <class T>
  T Pick(const std::vector<T>& choices) {
    if (choices.empty()) throw NothingToDraw();
    return choices[Between(0, static_cast<int>(choices.size()) - 1)];
  }

  template <class T>
  void Shuffle(std::vector<T>& values) {
    std::ranges::shuffle(values, engine_);
  }

 private:
  static std::runtime_error NothingToDraw() { return std::runtime_error("the tables leave nothing to draw from"); }

  std::mt19937_64 engine_;
};

}  // namespace pomble::server
