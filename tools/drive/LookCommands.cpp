// The script commands that look at the screen.

#include <regex>

#include "drive/Player.h"
#include "drive/Sight.h"

namespace pomble::drive {
namespace {

using Words = Player::Words;

// Until and While test this limit between rounds, on the unscaled clock, so a command that is
// being played is not cut short by it.
constexpr float kLoopPatience = 600;
constexpr float kLoopPause = 0.25f;

// Play has already taken off the command's name, so index 1 is the word after the path or scene
// name. Without that word the usual patience holds.
float PatienceOf(Words words, size_t index) {
  return words.size() > index ? std::stof(words[index]) : Player::kPatience;
}

void WaitGone(Player& player, Words words) {
  if (!player.session.RunUntil([&] { return FindVisible(words[0]).empty(); }, PatienceOf(words, 1))) {
    throw Failure("it is still on screen");
  }
}

void WaitScene(Player& player, Words words) {
  if (!player.session.RunUntil([&] { return Scenes::currentName() == words[0]; }, PatienceOf(words, 1))) {
    throw Failure("the scene is " + Scenes::currentName());
  }
}

// Looks for the path before each round, so the command is not played at all if the path is already
// there. The quarter second of looking also gives the last round time to show its effect.
void Until(Player& player, Words words) {
  const double end = Time::unscaledNow() + kLoopPatience;
  while (!player.session.RunUntil([&] { return !FindVisible(words[0]).empty(); }, kLoopPause)) {
    if (Time::unscaledNow() > end) throw Failure(words[0] + " never came");
    // What follows the path is a whole command with its own arguments, so these commands can be
    // nested, as in "repeat 3 if PATH screen NAME".
    player.Play(words.subspan(1));
  }
}

// The mirror of Until: it plays on until a look finds the path gone, and plays nothing if the path
// is absent from the start.
void While(Player& player, Words words) {
  const double end = Time::unscaledNow() + kLoopPatience;
  while (!player.session.RunUntil([&] { return FindVisible(words[0]).empty(); }, kLoopPause)) {
    if (Time::unscaledNow() > end) throw Failure(words[0] + " never went");
    player.Play(words.subspan(1));
  }
}

// A count of zero or less plays nothing.
void Repeat(Player& player, Words words) {
  const int count = std::stoi(words[0]);
  for (int i = 0; i < count; ++i) player.Play(words.subspan(1));
}

// Every word is a path here, which leaves no room for a number of seconds. The first path to
// appear ends the wait.
void WaitForAny(Player& player, Words paths) {
  const auto isThere = [](const std::string& path) { return !FindVisible(path).empty(); };
  if (!player.session.RunUntil([&] { return std::ranges::any_of(paths, isThere); }, Player::kPatience)) {
    throw Failure("none of them came");
  }
}

// Looks once without waiting, and an absent path is no failure: the command is just skipped.
void If(Player& player, Words words) {
  if (!FindVisible(words[0]).empty()) player.Play(words.subspan(1));
}

// Judges the present moment only. For something that is still on its way out, wait-gone is the
// command to use.
void ExpectNo(Player&, Words words) {
  if (!FindVisible(words[0]).empty()) throw Failure("it is on screen");
}

/// Waits until the text of `path` passes `test`, since figures count up and replies take a frame.
void ExpectTextThat(Player& player, const std::string& path, const std::function<bool(const std::string&)>& test) {
  // A path may match several nodes, and one passing text is enough. While no node matches, the
  // test is false and the wait goes on.
  const auto passes = [&] {
    return std::ranges::any_of(FindVisible(path), [&](auto& node) { return test(TextOf(*node)); });
  };
  if (!player.session.RunUntil(passes, Player::kPatience)) {
    // If the node is not on screen at all, WaitFor throws first, and its message replaces this
    // one.
    throw Failure(fmt::format("it reads \"{}\"", TextOf(*player.WaitFor(path, 0))));
  }
}

/// The first number in a text, without its thousands separators.
int64_t NumberIn(std::string text) {
  // "1,250 / 3,000" becomes "1250 / 3000", which reads as 1250. A text without digits reads as 0.
  std::erase(text, ',');
  const size_t first = text.find_first_of("0123456789");
  return first == text.npos ? 0 : std::stoll(text.substr(first));
}

/// Works out a sum of numbers and remembered names, such as "coins - price + 5" or "( 100 - cut ) * full / 100".
/// Products come before sums, and a division drops its fraction, as the game's prices do.
class Reckoning {
 public:
  Reckoning(const Player& player, Words words) : player_(player), words_(words) {}

  // Sum stops at the first word it cannot use. In "5 ) 3" that is the bracket, and the check for
  // leftover words turns it into a failure.
  int64_t Total() {
    const int64_t total = Sum();
    if (next_ < words_.size()) throw Failure("the sum cannot go on with " + words_[next_]);
    return total;
  }

 private:
  bool Takes(std::string_view word) {
    if (next_ >= words_.size() || words_[next_] != word) return false;
    ++next_;
    return true;
  }

  // Terms are taken from left to right, so "10 - 4 - 3" is 3 and not 9.
  int64_t Sum() {
    int64_t sum = Product();
    while (true) {
      if (Takes("+")) {
        sum += Product();
      } else if (Takes("-")) {
        sum -= Product();
      } else {
        return sum;
      }
    }
  }

  // Each division drops its fraction at once, so order matters: with full at 250, "85 * full /
  // 100" is 21250 / 100 = 212, but "full / 100 * 85" is 2 * 85 = 170.
  int64_t Product() {
    int64_t product = Factor();
    while (true) {
      if (Takes("*")) {
        product *= Factor();
      } else if (Takes("/")) {
        const int64_t divisor = Factor();
        if (divisor == 0) throw Failure("the sum divides by nothing");
        product /= divisor;
      } else {
        return product;
      }
    }
  }

  // Brackets must stand as words of their own, because Takes compares whole words. "(100" would be
  // looked up as a remembered name and fail.
  int64_t Factor() {
    if (Takes("(")) {
      const int64_t inner = Sum();
      if (!Takes(")")) throw Failure("a bracket is left open");
      return inner;
    }
    if (next_ >= words_.size()) throw Failure("the sum ends too soon");
    const std::string& word = words_[next_++];
    // A word that begins with a digit is read as a number, so a remembered name must not begin
    // with one.
    if (std::isdigit(static_cast<unsigned char>(word[0]))) return NumberIn(word);
    if (!player_.remembered.contains(word)) throw Failure("nothing was remembered as " + word);
    // What is remembered is the text as the screen showed it, separators and all, hence the second
    // use of NumberIn.
    return NumberIn(player_.remembered.at(word));
  }

  const Player& player_;
  Words words_;
  size_t next_ = 0;
};

void ExpectNumber(Player& player, Words words) {
  static const std::map<std::string, std::strong_ordering> kRelations{
      {"=", std::strong_ordering::equal}, {"<", std::strong_ordering::less}, {">", std::strong_ordering::greater}};
  // The sum is worked out once, before the wait, and only the text on screen is read again. With
  // coins remembered as "100", "< coins - 5" wants less than 95, so a text of "90" passes.
  const int64_t wanted = Reckoning(player, words.subspan(2)).Total();
  ExpectTextThat(player, words[0],
                 [&](const auto& text) { return (NumberIn(text) <=> wanted) == kRelations.at(words[1]); });
}

// A remembered name goes before literal text. The text need only contain what is wanted, so "12"
// also passes on "120".
void ExpectText(Player& player, Words words) {
  const auto known = player.remembered.find(words[1]);
  const std::string& wanted = known == player.remembered.end() ? words[1] : known->second;
  ExpectTextThat(player, words[0], [&](const std::string& text) { return text.find(wanted) != text.npos; });
}

// The pattern may match anywhere in the text unless it is anchored. A malformed one throws here,
// before any waiting.
void ExpectMatch(Player& player, Words words) {
  const std::regex pattern(words[1]);
  ExpectTextThat(player, words[0], [&](const std::string& text) { return std::regex_search(text, pattern); });
}

// Overflows are counted and logged but do not fail the step, and this happens even when no
// pictures are taken.
void ShowScreen(Player& player, Words words) {
  ++player.screens;
  for (const auto& text : FindOverflows()) {
    ++player.overflows;
    Log::Warn("{}: {} overflows with \"{}\"", words[0], text->node().path(), text->plainText());
  }
  if (!player.galleryFolder.empty()) player.session.Screenshot(player.galleryFolder / (words[0] + ".png"));
}

// The array exists for its initialisers, which teach the commands before main runs. The lambdas
// capture nothing, as Command is a plain function pointer.
[[maybe_unused]] const bool kTaught[] = {
    Player::Teach("wait-for", "PATH [SECONDS]", [](Player& p, Words w) { p.WaitFor(w[0], PatienceOf(w, 1)); }),
    Player::Teach("wait-gone", "PATH [SECONDS]", WaitGone),
    Player::Teach("wait-scene", "NAME [SECONDS]", WaitScene),
    Player::Teach("until", "PATH COMMAND [ARGUMENT...]", Until),
    Player::Teach("while", "PATH COMMAND [ARGUMENT...]", While),
    Player::Teach("repeat", "COUNT COMMAND [ARGUMENT...]", Repeat),
    Player::Teach("wait-any", "PATH [PATH...]", WaitForAny),
    Player::Teach("if", "PATH COMMAND [ARGUMENT...]", If),
    Player::Teach("expect", "PATH", [](Player& p, Words w) { p.WaitFor(w[0], 0); }),
    Player::Teach("expect-no", "PATH", ExpectNo),
    Player::Teach("expect-text", "PATH TEXT", ExpectText),
    Player::Teach("expect-match", "PATH PATTERN", ExpectMatch),
    Player::Teach("expect-number", "PATH =|<|> TERM [+|-|*|/|(|)TERM...]", ExpectNumber),
    Player::Teach("remember", "NAME PATH", [](Player& p, Words w) { p.remembered[w[0]] = TextOf(*p.WaitFor(w[1])); }),
    Player::Teach("screen", "NAME", ShowScreen),
    Player::Teach("screenshot", "FILE", [](Player& p, Words w) { p.session.Screenshot(w[0]); }),
    Player::Teach("list", "", [](Player&, Words) { fmt::print(stderr, "{}", DescribeScreen()); }),
};

}  // namespace
}  // namespace pomble::drive
