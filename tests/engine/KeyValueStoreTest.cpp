/*
 * Tests that the settings store writes every change to its file at once, that it starts afresh
 * beside a damaged file, and that a failed write leaves nothing behind. Reopened loads the file
 * into a new store, so what it returns has come from the disk and not from the memory of the store
 * under test.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/io/File.h"
#include "engine/io/KeyValueStore.h"

namespace pomble {
namespace {

class KeyValueStoreTest : public testing::Test {
 protected:
  KeyValueStore Reopened() const {
    KeyValueStore store;
    store.Open(file);
    return store;
  }

  TempFolder folder;
  // The folder "new" does not exist yet, so the first write has to make it.
  std::filesystem::path file = folder.path / "new/settings.json";
};

TEST_F(KeyValueStoreTest, EveryChangeOutlastsTheProcess) {
  KeyValueStore store = Reopened();
  store.SetString("name", "폼블\n\"");
  store.SetInt("count", -3);
  EXPECT_EQ(Reopened().GetString("name"), "폼블\n\"");
  EXPECT_EQ(Reopened().GetInt("count"), -3);
  // The value is a string, so reading it as a number gives the default.
  EXPECT_EQ(Reopened().GetInt("name", 9), 9);

  store.DeleteKey("count");
  EXPECT_FALSE(Reopened().HasKey("count"));
  store.DeleteAll();
  EXPECT_FALSE(Reopened().HasKey("name"));
}

TEST_F(KeyValueStoreTest, SetsEachDamagedFileAside) {
  // One text is cut short, one is valid JSON holding a list, and one is empty. The passes share a
  // folder, so the suffix counts up and earlier copies are kept.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"a": 1, "b)", ".damaged"}, {R"({"a": 1, "b": []})", ".damaged2"}, {"", ".damaged3"}};
  for (const auto& [contents, suffix] : cases) {
    ASSERT_TRUE(WriteFileAtomically(file, contents));
    KeyValueStore store = Reopened();
    EXPECT_FALSE(store.HasKey("a"));
    store.SetInt("c", 1);
    // The copy keeps the damaged text unchanged, even after the store has written a new file in
    // its place.
    EXPECT_EQ(ReadFile(file.string() + suffix), contents);
    EXPECT_EQ(Reopened().GetInt("c"), 1);
  }
}

TEST(File, AFailedWriteSaysSoAndLeavesNoLitter) {
  const TempFolder folder;
  // A folder under the target's name makes the write fail at its last step or before.
  std::filesystem::create_directory(folder.path / "taken");
  EXPECT_FALSE(WriteFileAtomically(folder.path / "taken", "text"));
  // The one entry is "taken" itself, so no temporary file is left.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);
  EXPECT_EQ(ReadFile(folder.path / "taken"), std::nullopt);
}

}  // namespace
}  // namespace pomble
