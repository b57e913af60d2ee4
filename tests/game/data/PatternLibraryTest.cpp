/*
 * Feeds graph texts to PatternLibrary through an in-memory reader and collects the errors it
 * reports. The reader looks at `files` at the moment of a lookup, so a test can add or remove
 * texts between calls and tell a cached graph from one read again.
 */
#include <gmock/gmock.h>

#include "game/data/PatternLibrary.h"

namespace pomble {

namespace {

class PatternLibraryTest : public testing::Test {
 protected:
  /// A graph whose only node runs another graph.
  static std::string Calling(const std::string& path) {
    return R"({"nodeList":[{"NodeType":1,"Out1":1},{"NodeType":5,"In":2,"Path":")" + path +
           R"("}],"conList":[{"P1":1,"P2":2}]})";
  }

  std::map<std::string, std::string> files;
  std::vector<std::string> errors;
  // Both callbacks use the members above, which are declared first and so outlive the library.
  PatternLibrary library{
      [this](const std::string& path) { return files.contains(path) ? std::optional(files[path]) : std::nullopt; },
      [this](std::string_view message) { errors.emplace_back(message); }};
};

TEST_F(PatternLibraryTest, LinksPortsInEitherOrderAndTheLaterConnectionWins) {
  files["a"] = R"({"nodeList":[{"NodeType":2,"In":10,"Out1":11,"Out2":12,"V1":14,"V2":9},
                               {"NodeType":4,"In":20,"Out3":23,"F1":2,"F2":5},
                               {"NodeType":3,"In":30,"V2":6,"F2":1}, {"NodeType":1,"Out1":1}],
                   "conList":[{"P1":10,"P2":1},{"P1":11,"P2":30},{"P1":20,"P2":11},{"P1":12,"P2":30},
                              {"P1":23,"P2":10},{"P1":98,"P2":99}]})";
  // Port 11 is joined to 30 and then to 20, so OutT is the node with port 20; 12 still leads to
  // 30. The pair 10 and 1 is written input first. Ports 98 and 99 belong to no node and raise no
  // error.
  const Data_Pattern* start = library.GetStartNode("a");
  ASSERT_TRUE(start && start->OutT && start->OutF);
  EXPECT_EQ(std::tie(start->V1, start->V2), std::tuple(14, 0));
  EXPECT_EQ(std::tie(start->OutT->F1, start->OutT->F2), std::tuple(2, 0));
  EXPECT_EQ(start->OutT->OutP, start);
  EXPECT_EQ(start->OutF->GetActionID(start->OutF->GetIndex()), 6);

  files.clear();
  EXPECT_EQ(library.GetStartNode("a"), start);
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(PatternLibraryTest, TriesAMissingFileAgain) {
  files["a"] = Calling("b");
  EXPECT_TRUE(library.GetStartNode("a"));
  EXPECT_THAT(errors, testing::ElementsAre("Not Foundb"));
  // Here "b" may call "a" back, since "a" has been loaded already. Two unloaded graphs that call
  // each other, like ping and pong below, are rejected.
  files["b"] = Calling("a");
  EXPECT_TRUE(library.GetStartNode("b"));
}

TEST_F(PatternLibraryTest, RejectsFaultyFiles) {
  files = {{"self", Calling("self")},
           {"ping", Calling("pong")},
           {"pong", Calling("ping")},
           {"broken", "{"},
           {"twice", R"({"nodeList":[{"NodeType":1,"Out1":1},{"In":2},{"In":2}],"conList":[{"P1":1,"P2":2}]})"}};
  // The reader calls `files[path]` only after `contains`, so a lookup inserts nothing into the map
  // being walked.
  for (const auto& [path, text] : files) {
    errors.clear();
    EXPECT_EQ(library.GetStartNode(path), nullptr) << path;
    EXPECT_EQ(errors.size(), 1u) << path;
  }
}

}  // namespace

}  // namespace pomble
