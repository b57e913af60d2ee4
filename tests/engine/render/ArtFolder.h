#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/TempFolder.h"
#include "engine/io/Assets.h"
#include "engine/io/File.h"

namespace pomble {

/// A test's own asset root, with sheets that the real pomble-bake bakes.
class ArtFolder {
 public:
  ArtFolder() {
    std::filesystem::create_directories(mRoot / "layouts");
    Assets::SetRoot(mRoot);
  }
  ArtFolder(const ArtFolder&) = delete;
  ~ArtFolder() { Assets::SetRoot({}); }

  std::filesystem::path source() const { return mRoot / "source"; }
  std::filesystem::path output() const { return mRoot / "art"; }

  /// The body starts on line 2.
  void WriteSheet(const std::string& file, const std::string& body) const {
    WriteFileAtomically(source() / file, "<svg xmlns='http://www.w3.org/2000/svg'>\n" + body + "</svg>");
  }

  /// Answers the complaints, which must go with a failure.
  std::string Bake() const {
    const auto tool = std::filesystem::canonical("/proc/self/exe").parent_path() / "pomble-bake";
    const std::string command = "env -u POMBLE_BAKE_CACHE '" + tool.string() + "' art '" + source().string() + "' '" +
                                output().string() + "' 2>'" + (mRoot / "log").string() + "'";
    const bool hasFailed = std::system(command.c_str()) != 0;
    const std::string log = ReadFile(mRoot / "log").value_or("");
    EXPECT_EQ(hasFailed, !log.empty()) << log;
    return log;
  }

 private:
  TempFolder mFolder;
  std::filesystem::path mRoot = mFolder.path;
};

}  // namespace pomble
