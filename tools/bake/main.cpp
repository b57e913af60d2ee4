/*
 * Runs one of two bake jobs, picked by the first argument and the number of arguments, and turns
 * the outcome into the exit status: a false result from BakeArt, an exception or an unmatched
 * command line ends in failure.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <vector>

#include "Baker.h"
#include "ContactSheet.h"

namespace {

constexpr const char* kUsage = R"(Usage:
  pomble-bake art SOURCE OUTPUT       bakes the sheets below SOURCE; POMBLE_BAKE_CACHE may name a folder that builds share
  pomble-bake sheet OUT.png SHEET...  draws a contact sheet
)";

}  // namespace

int main(int argc, char** argv) try {
  const std::vector<std::filesystem::path> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "art") {
    // getenv answers null for an unset variable, and a path cannot be built from null.
    const char* cache = std::getenv("POMBLE_BAKE_CACHE");
    return pomble::bake::BakeArt(args[1], args[2], cache ? cache : "") ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  if (args.size() >= 3 && args[0] == "sheet") {
    pomble::bake::WriteContactSheet(args[1], std::span(args).subspan(2));
    return EXIT_SUCCESS;
  }
  fmt::print(stderr, "{}", kUsage);
  return EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}
