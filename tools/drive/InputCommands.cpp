// The script commands that act.

#include "drive/Player.h"
#include "drive/Sight.h"
#include "engine/io/Http.h"

namespace pomble::drive {
namespace {

using Words = Player::Words;
using Kind = InputEvent::Kind;

/// Long enough for a list to take the drag as one that ends at rest.
constexpr int kSettleFrames = 12;

Key KeyNamed(const std::string& name) {
  static const std::map<std::string, Key> kKeys{
      {"Escape", Key::Escape}, {"Enter", Key::Enter}, {"Space", Key::Space}, {"Backspace", Key::Backspace},
      {"Left", Key::Left},     {"Right", Key::Right}, {"Up", Key::Up},       {"Down", Key::Down}};
  // A single character stands for its own key in upper case, so a and A are the same; longer names
  // must match the table's spelling.
  if (name.size() == 1) return Key{std::toupper(name[0])};
  if (!kKeys.contains(name)) throw Failure("no such key");
  return kKeys.at(name);
}

void MoveTo(Player& player, Words words) {
  const std::string& target = words[0];
  // A bare word is taken as a path and gets an @ before Locate sees it: list/row becomes
  // @list/row, while 120,300 stays a point. A path with a comma in it needs its own @.
  const bool isPath = !target.starts_with('@') && target.find(',') == target.npos;
  player.session.MoveTo(player.Locate(isPath ? "@" + target : target));
}

void Drag(Player& player, Words words) {
  player.session.Press(player.Locate(words[0]));
  MoveTo(player, words.subspan(1));
  player.session.MoveTo(Input::pointer(), kSettleFrames);
  player.session.Release();
}

// Taps at most once, on the first touchable node of the first path that has one. It does not wait,
// and finding nothing is no failure.
void TapIfThere(Player& player, Words words) {
  for (const std::string& path : words) {
    for (const auto& node : FindVisible(path)) {
      if (CanBeTouched(*node)) return player.session.Tap(CenterOf(*node));
    }
  }
}

void HoldKey(Player& player, Words words) {
  player.session.Send({.kind = Kind::KeyDown, .key = KeyNamed(words[0])});
  player.session.Simulate(std::stof(words[1]));
  player.session.Send({.kind = Kind::KeyUp, .key = KeyNamed(words[0])});
}

void Wheel(Player& player, Words words) {
  // The pointer goes there first, as the wheel event itself carries only the notches and no place.
  MoveTo(player, words);
  player.session.Send({Kind::Wheel, {0, std::stof(words[1])}});
}

void AdvanceClock(Player& player, Words words) {
  static const std::map<char, double> kUnits{{'m', 60}, {'h', 3600}, {'d', 86400}};
  // The last character gives the unit, and stod stops reading before it: 4h is 4 times 3600, or
  // 14400 seconds, and 90 stays 90 seconds.
  const auto unit = kUnits.find(words[0].back());
  // The jump happens between pause and resume, so the game meets it as time spent away.
  player.session.Send({Kind::Pause});
  Clock::Advance(std::chrono::duration<double>(std::stod(words[0]) * (unit == kUnits.end() ? 1 : unit->second)));
  player.session.Send({Kind::Resume});
}

void SetNetwork(Player&, Words words) {
  using Loss = Http::Fault::Loss;
  constexpr int kSlowFrames = 120;
  static const std::map<std::string, Http::Fault> kStates{
      {"up", {}}, {"slow", {kSlowFrames}}, {"down", {0, Loss::Request}}, {"deaf", {0, Loss::Reply}}};
  // The fault is captured by value because the hook outlives this call, and it is the same
  // whatever the hook is asked about.
  Http::SetFaultHook([fault = kStates.at(words[0])](std::string_view, std::string_view) { return fault; });
}

[[maybe_unused]] const bool kTaught[] = {
    Player::Teach("tap", "TARGET", [](Player& p, Words w) { p.session.Tap(p.Locate(w[0])); }),
    Player::Teach("tap-if", "PATH [PATH...]", TapIfThere),
    Player::Teach("press", "TARGET", [](Player& p, Words w) { p.session.Press(p.Locate(w[0])); }),
    Player::Teach("move", "TARGET", MoveTo),
    Player::Teach("release", "", [](Player& p, Words) { p.session.Release(); }),
    Player::Teach("drag", "FROM TO", Drag),
    Player::Teach("wheel", "TARGET NOTCHES", Wheel),
    Player::Teach("type", "TEXT", [](Player& p, Words w) { p.session.Send({.kind = Kind::Text, .text = w[0]}); }),
    Player::Teach("key", "KEY", [](Player& p, Words w) { p.session.PressKey(KeyNamed(w[0])); }),
    Player::Teach("hold-key", "KEY SECONDS", HoldKey),
    Player::Teach("wait", "SECONDS", [](Player& p, Words w) { p.session.Simulate(std::stof(w[0])); }),
    Player::Teach("clock", "SPAN", AdvanceClock),
    Player::Teach("network", "up|slow|down|deaf", SetNetwork),
};

}  // namespace
}  // namespace pomble::drive
