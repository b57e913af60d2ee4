#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace pomble {

/// An empty folder that is removed with all it holds.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "pomble-XXXXXX";
    path = mkdtemp(pattern.data());
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() { std::filesystem::remove_all(path); }

  std::filesystem::path path;
};

}  // namespace pomble
