#pragma once

#include <filesystem>

namespace pomble::bake {

/// Bakes every sheet below `source` into a pack in `output`, and writes the index of all sprites. Packs are named by
/// the hash of their sources, so one that is already in `output` or in `cache` (which may be empty) is not made again.
/// Malformed sheets are reported on stderr; returns whether there was none.
bool BakeArt(const std::filesystem::path& source, const std::filesystem::path& output,
             const std::filesystem::path& cache);

}  // namespace pomble::bake
