/*
 * Starts the running executable a second time with its standard output sent to a scratch file,
 * waits for it to end and parses what it printed as the result. A child that fails shows up as a
 * "failure" entry, which Absorb turns into an exception once the counts are added.
 */
#include "drive/Subprocess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace pomble::drive {

Report RunSelf(const std::vector<std::string>& arguments) {
  const ScratchFolder scratch;
  const std::filesystem::path output = scratch.path() / "report.json";
  std::vector<std::string> words{std::filesystem::read_symlink("/proc/self/exe")};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> pointers;
  pointers.reserve(words.size() + 1);
  // The pointers lead into the strings of `words`, so it must not change before the spawn.
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
  pid_t child = 0;
  int status = posix_spawn(&child, pointers[0], &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (status == 0) waitpid(child, &status, 0);

  Report report = Report::parse(std::ifstream(output), nullptr, false);
  if (!report.is_object()) report = Report::object();
  // `status` is the spawn's error number or, after the wait, the child's exit status; zero means
  // success in both.
  if (status != 0 && !report.contains("failure")) report["failure"] = fmt::format("{} crashed", fmt::join(words, " "));
  return report;
}

void Absorb(Report& report, const Report& other) {
  for (const auto& [key, value] : other.items()) {
    if (value.is_number_integer()) report[key] = report.value(key, 0) + value.get<int>();
  }
  if (other.contains("failure")) throw Failure(other["failure"].get<std::string>());
}

}  // namespace pomble::drive
