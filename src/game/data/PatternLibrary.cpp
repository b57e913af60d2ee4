/*
 * Turns JSON behaviour graphs into linked nodes and keeps them by path. `GetStartNode` calls
 * `Load`, which has `Read` build one graph and then loads its sub-graphs before storing it. `Read`
 * makes all nodes first and links them afterwards, because the links are pointers into the
 * finished map. A graph that cannot be used is not stored, so its start node comes back as null.
 */
#include "game/data/PatternLibrary.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "model/Json.h"

namespace pomble {

namespace {

// The file's form of a node. `In` and the `Out` fields are port numbers, which connections refer
// to, and `In` also serves as the node's key.
struct PatternNodeData {
  AINodeType NodeType{};
  int In = 0, Out1 = 0, Out2 = 0, Out3 = 0;
  int V1 = 0, V2 = 0, V3 = 0;
  float F1 = 0, F2 = 0, F3 = 0;
  std::string Path;

  POMBLE_FIELDS(NodeType, In, Out1, Out2, Out3, V1, V2, V3, F1, F2, F3, Path)
};

/// Joins an output port and an input port, in either order.
struct PatternConData {
  int P1 = 0, P2 = 0;

  POMBLE_FIELDS(P1, P2)
};

struct PatternAllData {
  std::vector<PatternNodeData> nodeList;
  std::vector<PatternConData> conList;

  POMBLE_FIELDS(nodeList, conList)
};

using Nodes = std::map<int, Data_Pattern>;

/// A node keeps only the values that its kind uses.
Data_Pattern MakeNode(const PatternNodeData& data) {
  const AINodeType type = data.NodeType;
  switch (type) {
    case AINodeType::Condition:
      return {.nodeType = type, .V1 = data.V1, .F1 = data.F1};
    case AINodeType::Pattern:
    case AINodeType::MiraclePattern:
      return {
          .nodeType = type, .V1 = data.V1, .V2 = data.V2, .V3 = data.V3, .F1 = data.F1, .F2 = data.F2, .F3 = data.F3};
    case AINodeType::Delay:
      return {.nodeType = type, .F1 = data.F1};
    case AINodeType::Sub:
      return {.nodeType = type, .Path = data.Path};
    default:
      return {.nodeType = type};
  }
}

const Data_Pattern* NodeAt(const Nodes& nodes, int input) {
  const auto found = nodes.find(input);
  return found == nodes.end() ? nullptr : &found->second;
}

void LinkOutputs(const PatternNodeData& data, const std::vector<PatternConData>& connections, Nodes& nodes) {
  // `Read` has already stored each node that is linked here, so `at` finds it.
  Data_Pattern& node = nodes.at(data.In);
  for (const auto& [first, second] : connections) {
    // The end that is a known input counts as the input. With a node at input 5 and Out1 of 12,
    // both {5, 12} and {12, 5} set OutT to node 5.
    const auto [input, output] = nodes.contains(first) ? std::pair(first, second) : std::pair(second, first);
    const Data_Pattern* next = NodeAt(nodes, input);
    if (!next) continue;
    // The list holds the whole graph's connections, so those leaving other nodes match none of
    // these ports and are passed over.
    if (output == data.Out1) {
      node.OutT = next;
    } else if (output == data.Out2) {
      node.OutF = next;
    } else if (output == data.Out3) {
      node.OutP = next;
    }
  }
}

const Data_Pattern* FindStart(int port, const std::vector<PatternConData>& connections, const Nodes& nodes) {
  for (const auto& [first, second] : connections) {
    // The first connection that touches the port decides, even when its other end belongs to no
    // node and the answer is null.
    if (first == port || second == port) return NodeAt(nodes, first == port ? second : first);
  }
  return nullptr;
}

}  // namespace

const Data_Pattern* PatternLibrary::GetStartNode(const std::string& path) {
  std::set<std::string> callers;
  Load(path, callers);
  const auto found = mGraphs.find(path);
  return found == mGraphs.end() ? nullptr : found->second.start;
}

bool PatternLibrary::Load(const std::string& path, std::set<std::string>& callers) {
  if (mGraphs.contains(path)) return true;
  if (callers.contains(path)) {
    mReport(fmt::format("The graph {} is its own sub-graph", path));
    return false;
  }
  std::optional<Graph> graph = Read(path);
  // True, because this is no circle: a graph that refers to a missing sub-graph is still stored.
  // The missing one is not, so it is read again when next asked for.
  if (!graph || !graph->start) return true;

  callers.insert(path);
  for (const auto& [input, node] : graph->nodesByInput) {
    // A circle fails the whole chain. If A uses B and B uses A, the inner load of A returns false,
    // and neither B nor A is stored.
    if (node.nodeType == AINodeType::Sub && !Load(node.Path, callers)) return false;
  }
  callers.erase(path);
  mGraphs.emplace(path, std::move(*graph));  // Moving a map leaves its nodes, and so the links, where they are.
  return true;
}

std::optional<PatternLibrary::Graph> PatternLibrary::Read(const std::string& path) const {
  const std::optional<std::string> text = mRead(path);
  if (!text) {
    mReport("Not Found" + path);
    return std::nullopt;
  }
  PatternAllData file{};
  try {
    file = ParseJson<PatternAllData>(*text);
  } catch (const JsonError& error) {
    mReport(fmt::format("The graph {} cannot be read: {}", path, error.what()));
    return std::nullopt;
  }

  Graph graph{};
  std::optional<int> startPort;
  for (const PatternNodeData& data : file.nodeList) {
    if (data.NodeType == AINodeType::Start) {
      // The Start node itself is not kept, only its output port. If there are several, the last
      // one counts.
      startPort = data.Out1;
    } else if (!graph.nodesByInput.emplace(data.In, MakeNode(data)).second) {
      mReport(fmt::format("The graph {} has two nodes with input {}", path, data.In));
      return std::nullopt;
    }
  }
  // A second pass, since a connection may lead to a node that stands later in the file.
  for (const PatternNodeData& data : file.nodeList) {
    if (data.NodeType != AINodeType::Start) LinkOutputs(data, file.conList, graph.nodesByInput);
  }
  if (startPort) graph.start = FindStart(*startPort, file.conList, graph.nodesByInput);
  return graph;
}

}  // namespace pomble
