#pragma once

#include <numeric>
#include <span>

#include "engine/math/Random.h"
#include "model/Choose.h"
#include "model/Shared.h"

namespace pomble {

/// Draws an index by weight from the shared generator. A draw can equal the total, which gives -1.
inline int DrawByWeight(std::span<const float> weights) {
  return IndexByWeight(weights, Random::Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f)));
}

/// The same over a column of rows. A single row is taken without a draw.
template <class Data, class Column>
Shared<Data> DrawByWeight(const SharedList<Data>& rows, Column weight) {
  if (rows.size() < 2) return rows.empty() ? nullptr : rows.front();
  std::vector<float> weights;
  for (const Shared<Data>& row : rows) weights.push_back((*row).*weight);
  const int index = DrawByWeight(weights);
  return index < 0 ? nullptr : rows[index];
}

/// Any one of the rows, or nothing when there is none.
template <class Data>
Shared<Data> DrawAny(const SharedList<Data>& rows) {
  return rows.empty() ? nullptr : rows[Random::Range(0, static_cast<int>(rows.size()))];
}

}  // namespace pomble
