/*
 * Fuzzes PatternLibrary through a reader that serves three graphs from one input: the bytes as
 * they are under "raw", and a generated graph from each half under "0" and "1". Generated nodes
 * can name their own graph, the other, or one that the reader lacks.
 */
#include <fmt/format.h>

#include <cstdint>

#include "game/data/PatternLibrary.h"

namespace {

/// Random bytes are seldom JSON, so each four of them also make a node and a connection over a few ports.
std::string GraphFrom(std::string_view bytes) {
  std::string nodes = R"({"NodeType":1,"Out1":0})";
  std::string connections = R"({"P1":0,"P2":1})";
  for (; bytes.size() >= 4; bytes.remove_prefix(4)) {
    // Bytes 1, 2, 3, 5 give a node with In 2, Out1 3 and Path "1", and a connection from 3 to 5.
    nodes += fmt::format(R"(,{{"NodeType":{},"In":{},"Out1":{},"Path":"{}"}})", bytes[0] & 7, bytes[1] & 15,
                         bytes[2] & 15, bytes[3] & 3);
    connections += fmt::format(R"(,{{"P1":{},"P2":{}}})", bytes[2] & 15, bytes[3] & 15);
  }
  return fmt::format(R"({{"nodeList":[{}],"conList":[{}]}})", nodes, connections);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const auto read = [&](const std::string& path) -> std::optional<std::string> {
    if (path == "raw") return bytes;
    if (path == "0") return GraphFrom(bytes.substr(0, size / 2));
    if (path == "1") return GraphFrom(bytes.substr(size / 2));
    return std::nullopt;
  };
  pomble::PatternLibrary library(read, [](std::string_view) {});
  for (const char* path : {"raw", "0", "1"}) library.GetStartNode(path);
  return 0;
}
