#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The read-only files packaged with the program.
namespace pomble::Assets {

/// The folder "assets" beside the executable, unless `SetRoot` chose another.
const std::filesystem::path& Root();

/// Lets a test read its own fixtures. An empty path goes back to the default.
void SetRoot(const std::filesystem::path& folder);

std::filesystem::path Path(std::string_view relative);
bool Exists(std::string_view relative);
std::optional<std::string> Read(std::string_view relative);

}  // namespace pomble::Assets
