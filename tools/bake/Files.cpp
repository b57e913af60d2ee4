/*
 * Reads and writes whole files as bytes, and throws with the path in the message when that fails.
 */
#include "Files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace pomble::bake {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void WriteAtomically(const std::filesystem::path& path, std::string_view bytes) {
  // The thread's id keeps concurrent writers of the same path from sharing a draft.
  const std::string draft = fmt::format("{}.{}.tmp", path.string(), gettid());
  std::ofstream file(draft, std::ios::binary);
  file << bytes;
  // Closing flushes the last bytes, so a failure there is seen by the check below.
  file.close();
  if (!file) throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
  std::filesystem::rename(draft, path);
}

}  // namespace pomble::bake
