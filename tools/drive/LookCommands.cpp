// The script commands that look at the screen.

#include <regex>

#include "drive/Player.h"
#include "drive/Sight.h"

namespace pomble::drive {
namespace {

using Words = Player::Words;

constexpr float kLoopPatience = 600;
constexpr float kLoopPause = 0.25f;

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

void Until(Player& player, Words words) {
  const double end = Time::unscaledNow() + kLoopPatience;
  while (!player.session.RunUntil([&] { return !FindVisible(words[0]).empty(); }, kLoopPause)) {
    if (Time::unscaledNow() > end) throw Failure(words[0] + " never came");
    player.Play(words.subspan(1));
  }
}

void While(Player& player, Words words) {
  const double end = Time::unscaledNow() + kLoopPatience;
  while (!player.session.RunUntil([&] { return FindVisible(words[0]).empty(); }, kLoopPause)) {
    if (Time::unscaledNow() > end) throw Failure(words[0] + " never went");
    player.Play(words.subspan(1));
  }
}

void WaitForAny(Player& player, Words paths) {
  const auto isThere = [](const std::string& path) { return !FindVisible(path).empty(); };
  if (!player.session.RunUntil([&] { return std::ranges::any_of(paths, isThere); }, Player::kPatience)) {
    throw Failure("none of them came");
  }
}

void If(Player& player, Words words) {
  if (!FindVisible(words[0]).empty()) player.Play(words.subspan(1));
}

void ExpectNo(Player&, Words words) {
  if (!FindVisible(words[0]).empty()) throw Failure("it is on screen");
}

/// Waits until the text of `path` passes `test`, since figures count up and replies take a frame.
void ExpectTextThat(Player& player, const std::string& path, const std::function<bool(const std::string&)>& test) {
  const auto passes = [&] {
    return std::ranges::any_of(FindVisible(path), [&](auto& node) { return test(TextOf(*node)); });
  };
  if (!player.session.RunUntil(passes, Player::kPatience)) {
    throw Failure(fmt::format("it reads \"{}\"", TextOf(*player.WaitFor(path, 0))));
  }
}

/// The first number in a text, without its thousands separators.
int64_t NumberIn(std::string text) {
  std::erase(text, ',');
  const size_t first = text.find_first_of("0123456789");
  return first == text.npos ? 0 : std::stoll(text.substr(first));
}

/// A sum of numbers and remembered names, such as "coins - price + 5".
int64_t Sum(const Player& player, Words terms) {
  int64_t sum = 0;
  for (size_t i = 0; i < terms.size(); i += 2) {
    const bool isNumber = std::isdigit(terms[i][0]);
    if (!isNumber && !player.remembered.contains(terms[i])) throw Failure("nothing was remembered as " + terms[i]);
    sum += (i > 0 && terms[i - 1] == "-" ? -1 : 1) * NumberIn(isNumber ? terms[i] : player.remembered.at(terms[i]));
  }
  return sum;
}

void ExpectNumber(Player& player, Words words) {
  static const std::map<std::string, std::strong_ordering> kRelations{
      {"=", std::strong_ordering::equal}, {"<", std::strong_ordering::less}, {">", std::strong_ordering::greater}};
  const int64_t wanted = Sum(player, words.subspan(2));
  ExpectTextThat(player, words[0],
                 [&](const auto& text) { return (NumberIn(text) <=> wanted) == kRelations.at(words[1]); });
}

void ExpectText(Player& player, Words words) {
  const auto known = player.remembered.find(words[1]);
  const std::string& wanted = known == player.remembered.end() ? words[1] : known->second;
  ExpectTextThat(player, words[0], [&](const std::string& text) { return text.find(wanted) != text.npos; });
}

void ExpectMatch(Player& player, Words words) {
  const std::regex pattern(words[1]);
  ExpectTextThat(player, words[0], [&](const std::string& text) { return std::regex_search(text, pattern); });
}

void ShowScreen(Player& player, Words words) {
  ++player.screens;
  for (const auto& text : FindOverflows()) {
    ++player.overflows;
    Log::Warn("{}: {} overflows with \"{}\"", words[0], text->node().path(), text->plainText());
  }
  if (!player.galleryFolder.empty()) player.session.Screenshot(player.galleryFolder / (words[0] + ".png"));
}

[[maybe_unused]] const bool kTaught[] = {
    Player::Teach("wait-for", "PATH [SECONDS]", [](Player& p, Words w) { p.WaitFor(w[0], PatienceOf(w, 1)); }),
    Player::Teach("wait-gone", "PATH [SECONDS]", WaitGone),
    Player::Teach("wait-scene", "NAME [SECONDS]", WaitScene),
    Player::Teach("until", "PATH COMMAND [ARGUMENT...]", Until),
    Player::Teach("while", "PATH COMMAND [ARGUMENT...]", While),
    Player::Teach("wait-any", "PATH [PATH...]", WaitForAny),
    Player::Teach("if", "PATH COMMAND [ARGUMENT...]", If),
    Player::Teach("expect", "PATH", [](Player& p, Words w) { p.WaitFor(w[0], 0); }),
    Player::Teach("expect-no", "PATH", ExpectNo),
    Player::Teach("expect-text", "PATH TEXT", ExpectText),
    Player::Teach("expect-match", "PATH PATTERN", ExpectMatch),
    Player::Teach("expect-number", "PATH =|<|> TERM [+|-TERM...]", ExpectNumber),
    Player::Teach("remember", "NAME PATH", [](Player& p, Words w) { p.remembered[w[0]] = TextOf(*p.WaitFor(w[1])); }),
    Player::Teach("screen", "NAME", ShowScreen),
    Player::Teach("screenshot", "FILE", [](Player& p, Words w) { p.session.Screenshot(w[0]); }),
    Player::Teach("list", "", [](Player&, Words) { fmt::print(stderr, "{}", DescribeScreen()); }),
};

}  // namespace
}  // namespace pomble::drive
