#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/data/Data_Pattern.h"
#include "model/Enums.h"

namespace pomble {

/// A place in a behaviour graph, and the timer that paces the walk. Fighters and the ghost each have one.
struct GraphWalker {
  /// What running a node yields; it also picks the exit of a sub-graph that ends there.
  enum class Result { True, False, Acted };

  /// Advances the timer by a frame, and answers whether a decision is due.
  bool IsDue(float rateMin, float rateMax);
  void Delay(float minSec, float maxSec);

  /// Moves on from a condition or skill node by its true or false link.
  Result Branch(bool holds);
  /// Goes into the graph at `path`, to come back to the current node's exits.
  void Descend(const std::string& path);

  /// One decision: runs nodes through `runNode` until one acts. Answers whether the main graph ran out, in which case
  /// the next decision starts from the top. `runNode` answers nothing when it only entered another graph.
  bool Walk(const std::function<std::optional<Result>(const Data_Pattern&)>& runNode);

  float curAITime = 0;
  /// 0 until the timer has started.
  float nextAITime = 0;
  const Data_Pattern* startNode = nullptr;
  const Data_Pattern* curNode = nullptr;
  /// The nodes whose sub-graphs are being walked, innermost last.
  std::vector<const Data_Pattern*> subNodeStack;
};

}  // namespace pomble
