#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The folder in which the player's files are kept between runs.
namespace pomble::DataFolder {

/// "pomble-league" in the XDG data folder.
std::filesystem::path Default();

const std::filesystem::path& Root();

/// Chooses the folder; an empty path goes back to the default. Call it before the first use of `Settings()`, or
/// reopen the settings afterwards.
void SetRoot(const std::filesystem::path& folder);

std::filesystem::path Path(std::string_view relative);
bool Exists(std::string_view relative);
std::optional<std::string> Read(std::string_view relative);

/// Replaces the file whole or not at all. Returns false when the disk refuses.
bool Write(std::string_view relative, std::string_view contents);

/// Returns whether there was such a file.
bool Remove(std::string_view relative);

}  // namespace pomble::DataFolder
