#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "game/data/Data_Pattern.h"

namespace pomble {

/// Reads, links and keeps behaviour graphs. A graph that failed to load is tried again at the next request.
class PatternLibrary {
 public:
  using Reader = std::function<std::optional<std::string>(const std::string& path)>;
  using Reporter = std::function<void(std::string_view message)>;

  PatternLibrary(Reader read, Reporter report) : mRead(std::move(read)), mReport(std::move(report)) {}

  /// The node lives as long as the library.
  const Data_Pattern* GetStartNode(const std::string& path);

 private:
  struct Graph {
    std::map<int, Data_Pattern> nodesByInput;
    const Data_Pattern* start = nullptr;
  };

  /// Loads a graph and its sub-graphs, of which `callers` are being loaded. False when they run in a circle.
  bool Load(const std::string& path, std::set<std::string>& callers);
  std::optional<Graph> Read(const std::string& path) const;

  Reader mRead;
  Reporter mReport;
  std::map<std::string, Graph> mGraphs;
};

}  // namespace pomble
