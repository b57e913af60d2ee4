#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>

namespace pomble {

/// The value numbered `number`, counting from 1, or a blank one. It reads numbered columns such as Mat1 to Mat4.
template <class T>
T Choose(int number, std::initializer_list<T> values) {
  return number >= 1 && static_cast<std::size_t>(number) <= values.size() ? values.begin()[number - 1] : T{};
}

/// The index of the first weight at which the running sum exceeds `draw`; -1 when the draw reaches the total.
inline int IndexByWeight(std::span<const float> weights, float draw) {
  float sum = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    sum += weights[i];
    if (draw < sum) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace pomble
