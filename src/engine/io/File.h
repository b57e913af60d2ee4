#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pomble {

/// The file's bytes, or nothing when it is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file by write, sync and rename, so that a crash leaves either the old or the new contents. Makes
/// missing folders. Returns false, with a warning in the log, when the disk refuses.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

}  // namespace pomble
