#pragma once

#include <filesystem>
#include <span>

namespace pomble::bake {

/// Writes a PNG that shows every sprite of the sheets above its id, each sheet starting a new row.
void WriteContactSheet(const std::filesystem::path& png, std::span<const std::filesystem::path> sheets);

}  // namespace pomble::bake
