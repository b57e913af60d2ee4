/*
 * Plays each script of a folder that has a screen step in a process of its own and gathers the
 * reports into one. Run picks the scripts with ScriptsWithScreens, passes its own options on to
 * each, and raises the failures together at the end.
 */
#include <set>

#include "drive/Script.h"
#include "drive/Subprocess.h"

namespace pomble::drive {
namespace {

std::set<std::filesystem::path> ScriptsWithScreens(const std::filesystem::path& folder) {
  // The set puts the paths in order, which directory_iterator does not promise.
  std::set<std::filesystem::path> scripts;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".play") continue;
    const auto steps = ReadScript(entry.path());
    if (std::ranges::any_of(steps, [](const Step& step) { return step.words[0] == "screen"; }))
      scripts.insert(entry.path());
  }
  return scripts;
}

void Run(SessionOptions options, const Arguments& arguments, Report& report) {
  std::filesystem::path folder = arguments.at("--scripts");
  if (folder.empty()) folder = ScriptsFolder();
  // Each script brings its own account.
  options.profile.clear();
  options.dataFolder.clear();

  // Set before the first script, so that a folder without any screens still reports zeros.
  report = {{"screens", 0}, {"overflows", 0}};
  std::vector<std::string> failures;
  for (const auto& script : ScriptsWithScreens(folder.lexically_normal())) {
    fmt::print(stderr, "{}\n", script.filename().string());
    std::vector<std::string> command = options.ToArguments();
    command.insert(command.end(), {"script", script, "--pictures", arguments.at("folder")});
    // A failed script does not keep the others from being played; its message waits for the joint
    // failure below.
    try {
      Absorb(report, RunSelf(command));
    } catch (const Failure& failure) {
      failures.emplace_back(failure.what());
    }
  }
  if (!failures.empty()) throw Failure(fmt::format("{}", fmt::join(failures, "; ")));
}

[[maybe_unused]] const bool kIsRegistered = Register({
    "gallery",
    "Plays the input scripts and saves a picture of every screen that they name",
    {{"folder", "Where the pictures go"}, {"--scripts", "The scripts' folder (default: tests/play)"}},
    Run,
});

}  // namespace
}  // namespace pomble::drive
