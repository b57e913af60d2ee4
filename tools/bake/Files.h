#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pomble::bake {

std::string ReadFile(const std::filesystem::path& path);

/// Writes beside the file and renames, since several builds may share a cache.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace pomble::bake
