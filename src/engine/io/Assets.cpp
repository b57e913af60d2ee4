/*
 * Resolves relative names against one root folder and reads what is there. The root is worked out
 * on first use and held in a function's static, which `SetRoot` overwrites.
 */
#include "engine/io/Assets.h"

#include "engine/io/File.h"

namespace pomble::Assets {
namespace {

// If the link cannot be read its path is empty, and the result is the relative folder "assets".
std::filesystem::path BesideExecutable() {
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "assets";
}

std::filesystem::path& CurrentRoot() {
  static std::filesystem::path root = BesideExecutable();
  return root;
}

}  // namespace

const std::filesystem::path& Root() { return CurrentRoot(); }

void SetRoot(const std::filesystem::path& folder) { CurrentRoot() = folder.empty() ? BesideExecutable() : folder; }

std::filesystem::path Path(std::string_view relative) { return Root() / relative; }

bool Exists(std::string_view relative) {
  std::error_code ignored;
  return std::filesystem::exists(Path(relative), ignored);
}

std::optional<std::string> Read(std::string_view relative) { return ReadFile(Path(relative)); }

}  // namespace pomble::Assets
