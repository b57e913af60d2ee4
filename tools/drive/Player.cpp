/*
 * Keeps the table of script commands and plays steps by looking up the first word, checking the
 * number of arguments and calling the command. Commands reach the game through the Player they are
 * given, which also finds nodes and points for them.
 */
#include "drive/Player.h"

#include "drive/Sight.h"
#include "engine/layout/Values.h"

namespace pomble::drive {
namespace {

/// A target that moves less than this in a frame, in screen units, counts as at rest.
constexpr float kRestingSpeed = 1.5f;
constexpr int kRestingFrames = 3;

struct Lesson {
  // "PATH [SECONDS]" takes one or two arguments, and "PATH COMMAND [ARGUMENT...]" two or more. An
  // optional argument must be written without spaces, since each word is judged by its own first
  // letter.
  bool Accepts(size_t count) const {
    const auto words = SplitWords(usage);
    const size_t required = std::ranges::count_if(words, [](std::string_view word) { return !word.starts_with('['); });
    return count >= required && (count <= words.size() || usage.find("...") != usage.npos);
  }

  std::string usage;
  Player::Command command;
};

// Being local to the function, the map is built on first use, so Teach works from the static
// initialisers of other files in whatever order they run.
std::map<std::string, Lesson>& Lessons() {
  static std::map<std::string, Lesson> lessons;
  return lessons;
}

}  // namespace

bool Player::Teach(const std::string& name, std::string usage, Command command) {
  return Lessons().emplace(name, Lesson{std::move(usage), command}).second;
}

// Nested commands go through the other overload, so the origin is added only once.
void Player::Play(const Step& step) {
  try {
    Play(step.words);
  } catch (const std::exception& failure) {
    throw Failure(fmt::format("{}: {}: {}", step.origin, fmt::join(step.words, " "), failure.what()));
  }
}

void Player::Play(Words words) {
  const auto lesson = Lessons().find(words.front());
  if (lesson == Lessons().end()) throw Failure("no such command");
  if (!lesson->second.Accepts(words.size() - 1)) throw Failure("takes " + lesson->second.usage);
  lesson->second.command(*this, words.subspan(1));
}

Ref<Node> Player::WaitFor(const std::string& path, float seconds) {
  if (!session.RunUntil([&] { return !FindVisible(path).empty(); }, seconds)) throw Failure(path + " is not on screen");
  return FindVisible(path).front();
}

Vec2 Player::Locate(const std::string& target) {
  // Canvas points count from the middle of the screen, so "0,0" is its centre.
  if (std::vector<Vec2> point; ParseValue(target, point) && point.size() == 1) return point[0] + Screen::size() / 2;
  if (target.starts_with('@')) return CenterOf(*WaitFor(target.substr(1)));

  Vec2 place;
  int restingFor = 0;
  const auto isReady = [&] {
    const auto nodes = FindVisible(target);
    const auto node = std::ranges::find_if(nodes, [](const Ref<Node>& found) { return CanBeTouched(*found); });
    // When no node can be touched, the last place is kept and the count of resting frames starts
    // over.
    const Vec2 before = std::exchange(place, node == nodes.end() ? place : CenterOf(**node));
    restingFor = node != nodes.end() && Distance(before, place) < kRestingSpeed ? restingFor + 1 : 0;
    return restingFor == kRestingFrames;
  };
  if (session.RunUntil(isReady, kPatience)) return place;

  const Ref<Node> cover = Raycast(CenterOf(*WaitFor(target, 0)));
  throw Failure(fmt::format("{} does not answer or keeps moving; a touch there reaches {}", target,
                            cover ? cover->path() : "nothing"));
}

}  // namespace pomble::drive
