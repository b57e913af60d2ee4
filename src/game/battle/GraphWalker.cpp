#include "game/battle/GraphWalker.h"

#include "engine/Prelude.h"

namespace pomble {
namespace {

/// Far more than any sound graph runs in one decision; it ends a loop that never acts.
constexpr int kMaxNodesPerDecision = 256;

const Data_Pattern* ExitOf(const Data_Pattern& node, GraphWalker::Result result) {
  if (result == GraphWalker::Result::Acted) return node.OutP;
  return result == GraphWalker::Result::True ? node.OutT : node.OutF;
}

}  // namespace

bool GraphWalker::IsDue(float rateMin, float rateMax) {
  if (nextAITime == 0) {
    nextAITime = Random::Range(rateMin, rateMax);
    curAITime = Time::delta();
    return false;
  }
  if (curAITime < nextAITime) {
    curAITime += Time::delta();
    return false;
  }
  nextAITime = Random::Range(rateMin, rateMax);
  curAITime -= nextAITime;
  return true;
}

void GraphWalker::Delay(float minSec, float maxSec) {
  curAITime -= Random::Range(std::min(minSec, maxSec), std::max(minSec, maxSec));
}

GraphWalker::Result GraphWalker::Branch(bool holds) {
  const Result result = holds ? Result::True : Result::False;
  curNode = ExitOf(*curNode, result);
  return result;
}

void GraphWalker::Descend(const std::string& path) {
  subNodeStack.push_back(curNode);
  curNode = Data_Pattern::GetStartNode(path);
}

bool GraphWalker::Walk(const std::function<std::optional<Result>(const Data_Pattern&)>& runNode) {
  for (int count = 0; curNode && count < kMaxNodesPerDecision; ++count) {
    // A graph that is missing ends at once, like one whose first test fails.
    const Result result = runNode(*curNode).value_or(Result::False);
    while (!curNode && !subNodeStack.empty()) {
      curNode = ExitOf(*subNodeStack.back(), result);
      subNodeStack.pop_back();
    }
    if (curNode && result == Result::Acted) return false;
  }
  subNodeStack.clear();
  curNode = startNode;
  return true;
}

}  // namespace pomble
