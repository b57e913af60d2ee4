/*
 * Serves behaviour graphs from one shared library that reads their JSON on demand, and picks
 * branches at their nodes.
 */
#include "game/data/Data_Pattern.h"

#include <algorithm>
#include <array>

#include "engine/io/Assets.h"
#include "game/data/Draw.h"
#include "game/data/Fronts.h"
#include "game/data/PatternLibrary.h"

namespace pomble {

const Data_Pattern* Data_Pattern::GetStartNode(const std::string& path) {
  static PatternLibrary library([](const std::string& name) { return Assets::Read("Pattern/" + name + ".json"); },
                                fronts::LogTableError);
  return library.GetStartNode(path);
}

// Drops the node, since the call is made only to have the graph read ahead of use.
void Data_Pattern::LoadPattern(const std::string& path) { GetStartNode(path); }

// A draw that hits the total gives -1, which max lifts to 0, so it counts as branch 1.
int Data_Pattern::GetIndex() const { return std::max(DrawByWeight(std::array{F1, F2, F3}), 0) + 1; }

int Data_Pattern::GetActionID(int index) const { return Choose(index, {V1, V2, V3}); }

}  // namespace pomble
