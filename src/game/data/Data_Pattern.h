#pragma once

#include <string>

#include "model/Enums.h"

namespace pomble {

/// A node of a behaviour graph. Graphs are read from assets/Pattern/<path>.json at first use and never change or go
/// away, so any number of walkers may point into them.
struct Data_Pattern {
  /// The first node of a graph; null when the file is missing, faulty or has no connected start.
  static const Data_Pattern* GetStartNode(const std::string& path);
  static void LoadPattern(const std::string& path);

  /// Draws branch 1, 2 or 3 by the weights F1 to F3.
  int GetIndex() const;
  /// V1 to V3 for branch 1 to 3, else 0.
  int GetActionID(int index) const;

  const Data_Pattern* OutT = nullptr;
  const Data_Pattern* OutF = nullptr;
  const Data_Pattern* OutP = nullptr;
  AINodeType nodeType = AINodeType::None;
  int V1 = 0, V2 = 0, V3 = 0;
  float F1 = 0, F2 = 0, F3 = 0;
  std::string Path;  ///< The graph that a Sub node runs.
};

}  // namespace pomble
