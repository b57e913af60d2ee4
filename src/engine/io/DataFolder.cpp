/*
 * Keeps one root folder for the player's files and resolves each relative name against it before
 * reading, writing or removing. The root starts as `Default()` on first use and changes only
 * through `SetRoot`.
 */
#include "engine/io/DataFolder.h"

#include <cstdlib>

#include "engine/io/File.h"

namespace pomble::DataFolder {
namespace {

constexpr std::string_view kFolderName = "pomble-league";

std::filesystem::path& CurrentRoot() {
  static std::filesystem::path root = Default();
  return root;
}

}  // namespace

std::filesystem::path Default() {
  // The XDG rules say to ignore a relative path.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
    return std::filesystem::path(xdg) / kFolderName;
  }
  // With HOME as "/home/me" this gives "/home/me/.local/share/pomble-league"; without HOME the
  // folder lies under the working directory.
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share" / kFolderName;
}

const std::filesystem::path& Root() { return CurrentRoot(); }

void SetRoot(const std::filesystem::path& folder) { CurrentRoot() = folder.empty() ? Default() : folder; }

std::filesystem::path Path(std::string_view relative) { return Root() / relative; }

bool Exists(std::string_view relative) {
  std::error_code ignored;
  return std::filesystem::exists(Path(relative), ignored);
}

std::optional<std::string> Read(std::string_view relative) { return ReadFile(Path(relative)); }

bool Write(std::string_view relative, std::string_view contents) {
  // Folders missing on the way, the root included, are made here by the first write.
  return WriteFileAtomically(Path(relative), contents);
}

bool Remove(std::string_view relative) {
  std::error_code ignored;
  // An error also comes back as false, just like a file that was not there.
  return std::filesystem::remove(Path(relative), ignored);
}

}  // namespace pomble::DataFolder
