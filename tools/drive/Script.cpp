/*
 * Reads a script into steps, word by word, and puts the steps of an included file where the
 * include stood.
 */
#include "drive/Script.h"

#include <fstream>
#include <iomanip>
#include <sstream>

#include "drive/Subcommand.h"
#include "engine/io/Assets.h"

namespace pomble::drive {

std::filesystem::path ScriptsFolder() {
  return (std::filesystem::canonical(Assets::Path("layouts")) / "../../tests/play").lexically_normal();
}

std::vector<Step> ReadScript(const std::filesystem::path& file) {
  std::ifstream input(file);
  if (!input) throw Failure("cannot read " + file.string());

  std::vector<Step> steps;
  int number = 0;
  for (std::string line; std::getline(input, line);) {
    Step step{.origin = fmt::format("{}:{}", file.string(), ++number)};
    std::istringstream words(line);
    // Blanks are skipped before the peek, so "#" opens a comment only where a word would begin:
    // a#b stays one word, and so does "#1" in quotes.
    for (std::string word; (words >> std::ws).peek() != '#' && words >> std::quoted(word);) step.words.push_back(word);

    if (step.words.size() == 2 && step.words[0] == "include") {
      // The included path counts from the folder of the including file.
      std::ranges::move(ReadScript(file.parent_path() / step.words[1]), std::back_inserter(steps));
    } else if (!step.words.empty()) {
      steps.push_back(std::move(step));
    }
  }
  return steps;
}

}  // namespace pomble::drive
