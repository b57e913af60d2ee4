// The script commands for the tutorial and the story.

#include <random>

#include "drive/Hints.h"
#include "drive/Player.h"
#include "drive/Sight.h"
#include "engine/layout/Values.h"
#include "game/battle/IngameTutorial.h"
#include "game/core/SUtil.h"
#include "game/core/ScenarioManager.h"
#include "game/data/Data_Dialog.h"
#include "game/state/UserInfoData.h"
#include "game/ui/ModuleText.h"

namespace pomble::drive {
namespace {

using Words = Player::Words;

constexpr float kFightPatience = 300;
constexpr float kReadingTime = 0.5f;
constexpr Vec2 kEmptySky{0, 250};

// Runs a script command from inside another, so a move made here takes the same path as one
// written in a script.
void Do(Player& player, std::string_view line) {
  const auto words = SplitWords(line);
  player.Play(std::vector<std::string>(words.begin(), words.end()));
}

void TapTalk(Player& player) { player.session.Tap(Screen::size() / 2 + kEmptySky); }

// The box must hold the whole line, with its breaks and the player's name filled in, before the
// line counts as said.
void WaitForLine(Player& player, const DialogRow& line) {
  const std::string wanted = SUtil::BreakLines(ModuleText::Get(line.Comment));
  // Looks the box up again on each try, since it may not be there yet; a missing box just means
  // that nothing is said so far.
  const auto isSaid = [&] {
    const auto boxes = FindVisible("DialogScenario/txtComment");
    return !boxes.empty() &&
           boxes.front()->Get<Text>()->text() == Format(wanted, Text::Literal(UserInfoData::me()->Name));
  };
  if (!player.session.RunUntil(isSaid, Player::kPatience)) throw Failure("nobody says \"" + wanted + "\"");
}

/// Expects the talk of that id, line by line.
void Hear(Player& player, Words words) {
  const auto lines = Data_Dialog::GetData(std::stoi(words[0]));
  if (lines.empty()) throw Failure("there is no such talk");
  for (const auto& line : lines) {
    WaitForLine(player, *line);
    player.session.Simulate(kReadingTime);
    if (player.WaitFor("DialogScenario/txtComment")->Get<Text>()->Overflows()) throw Failure("a line does not fit");
    // The optional second word goes to the `screen` command at the last line, before the tap that
    // moves on from it.
    if (words.size() > 1 && line == lines.back()) Do(player, "screen " + words[1]);
    TapTalk(player);
  }
  // The answer is ignored, so a talk that is still up after a second is no failure here.
  player.session.RunUntil([] { return !IsTalking(); }, 1);
}

// Passes only if the whole time goes by, since RunUntil answers true as soon as a talk or a hint
// shows up.
void ExpectQuiet(Player& player, Words words) {
  const auto isGuided = [] { return IsTalking() || HasHint(); };
  if (player.session.RunUntil(isGuided, std::stof(words[0]))) throw Failure("a talk or a hint came up");
}

// One visible node at `path` must meet both conditions: its rectangle holds the point, and its
// centre lies in the overlay's hole. Where there is no hole the whole screen stands in for it, so
// the centre then only has to be on screen.
void RequireOn(Vec2 point, const std::string& path) {
  const auto holds = [point](const Ref<Node>& node) {
    return Rect{LocalToScreen(*node, node->rect().min), LocalToScreen(*node, node->rect().max)}.Contains(point) &&
           FindHole().value_or(Rect{{}, Screen::size()}).Contains(CenterOf(*node));
  };
  if (std::ranges::none_of(FindVisible(path), holds)) {
    // Given relative to the middle of the screen: at 1280 by 720, the point 700,300 reads as
    // 60,-60.
    const Vec2 place = point - Screen::size() / 2;
    throw Failure(fmt::format("the hint at {:.0f},{:.0f} or its hole misses {}", place.x, place.y, path));
  }
}

/// Waits for a hint, makes sure that it begins on the node named, unless that is "-", and does as it says.
void TakeHint(Player& player, Words words, bool isDrag) {
  std::optional<Hint> hint;
  // A hint may be up without WatchHint making one out. The loop then waits again, with the full
  // patience each time.
  while (!hint) {
    if (!player.session.RunUntil(HasHint, Player::kPatience)) throw Failure("the overlay points at nothing");
    hint = WatchHint(player.session);
  }
  // Comes before the checks, so it is run for a hint of the wrong kind too.
  if (words.size() > 1) Do(player, "screen " + words[1]);
  if (hint->isDrag() != isDrag) throw Failure(isDrag ? "the overlay asks for a tap" : "the overlay asks for a drag");
  if (words[0] != "-") RequireOn(hint->from, words[0]);
  Obey(player.session, *hint);
  // It stays up until the screen that it led to has opened.
  player.session.RunUntil([] { return !HasHint(); }, 1);
}

/// Where the overlay does not point, a talk has said what to do, or a dialog has just the one button. The first of
/// these that can be touched is played.
struct PlainMove {
  // The path of the node that selects this move when it can be touched.
  std::string_view sign;
  // Script commands, played in order through Do.
  std::vector<std::string_view> lines;
};

// The first match wins, so the order matters: `scrollInven/cell0` has to stay ahead of
// `scrollInven`, or the wheel could be turned while there is still a cell to drag.
const PlainMove kPlainMoves[] = {
    {"DialogCommon/btnYes", {"tap-if DialogCommon/btnYes"}},
    {"dialogInputName/goBtnYesFree", {"tap-if inputField", "type Momo", "tap-if goBtnYesFree"}},
    {"BattleHud/btnStart", {"tap-if BattleHud/btnStart"}},
    {"panelResult/btnHome", {"tap-if panelResult/btnHome"}},
    {"panelResult/goScreen", {"tap-if panelResult/goScreen"}},
    {"dialogLevelUp/btnClose", {"tap-if dialogLevelUp/btnClose"}},
    {"dialogGetTotem/btnScreen", {"tap 500,-300"}},
    {"dialogGetTotem/totemList", {"tap 500,-300"}},
    {"dialogStatusInfo/btnOk", {"tap-if dialogStatusInfo/btnOk"}},
    {"dialogSmith/btnOpenBox", {"tap-if btnOpenBox"}},
    {"dialogSmith/btnCreate", {"drag @matList[0]/progress @matList[0]/btnUp", "tap-if btnCreate"}},
    {"scrollInven/cell0", {"drag @scrollInven/cell0 @totemSlotList[0]"}},
    {"scrollInven", {"wheel scrollInven 10"}},
};

/// Answers whether there was anything to do.
bool MakeMove(Player& player) {
  // A talk comes before a hint, and a hint before the table, so the plain moves are tried only
  // when neither is up. A talk whose text is not visible yet answers false, which leaves the
  // caller to try again.
  if (IsTalking()) {
    if (FindVisible("DialogScenario/txtComment").empty()) return false;
    TapTalk(player);
    return true;
  }
  if (HasHint()) {
    const auto hint = WatchHint(player.session);
    if (hint) Obey(player.session, *hint);
    return hint.has_value();
  }
  for (const auto& [sign, lines] : kPlainMoves) {
    if (std::ranges::none_of(FindVisible(sign), [](const auto& node) { return CanBeTouched(*node); })) continue;
    for (const std::string_view line : lines) Do(player, line);
    return true;
  }
  // After the stone has struck, the second fight is the player's to win.
  if (IsCurrentStep(MainScenarioType::TUTO_LEVELUP) && !FindVisible("miracleSlots").empty()) {
    // This falls through to the false below, so Follow neither counts the drag as a move nor runs
    // `between` after it.
    Do(player, "drag @miracleSlots[0] @trnStage/UnitFighter[0]");
  }
  return false;
}

/// Does as told until `isDone`, which is given the number of moves made. `between` runs after each.
void Follow(Player& player, const std::function<bool(int)>& isDone, const std::function<void()>& between = [] {}) {
  int step = ScenarioManager::curMainScenario();
  double stepStart = Time::unscaledNow();
  // RunUntil is both the test and the pause: it lets the game run for up to half a second between
  // moves, and ends the loop as soon as `isDone` holds.
  for (int moves = 0; !player.session.RunUntil([&] { return isDone(moves); }, kReadingTime);) {
    if (std::exchange(step, ScenarioManager::curMainScenario()) != step) stepStart = Time::unscaledNow();
    if (Time::unscaledNow() > stepStart + kFightPatience) throw Failure(fmt::format("stuck at step {}", step));
    if (!MakeMove(player)) continue;
    ++moves;
    between();
  }
}

// Steps are compared as rising numbers, so `follow` with a step already passed is done at once.
bool HasReached(int step) { return ScenarioManager::curMainScenario() >= step; }
bool IsTutorialOver() { return HasReached(static_cast<int>(MainScenarioType::JUNGLE_START)); }

void FollowToStep(Player& player, Words words) {
  Follow(player, [step = std::stoi(words[0])](int) { return HasReached(step); });
}

void FollowMoves(Player& player, Words words) {
  // The end of the tutorial also counts as done, so a count beyond the moves that are left ends
  // there.
  Follow(player, [count = std::stoi(words[0])](int moves) { return moves >= count || IsTutorialOver(); });
}

/// Between the right moves come taps, drags and presses of the back key at random.
void Fidget(Player& player, Words words) {
  // Takes a single seed from the game's random source and then runs apart from it, so the stray
  // inputs draw nothing more from that source.
  std::mt19937 dice(Random::Range(0, 1 << 30));
  const auto roll = [&dice](float limit) { return std::uniform_real_distribution<float>(0, limit)(dice); };
  const auto anywhere = [&] {
    const auto targets = FindTouchTargets();
    // About three times in ten, or when nothing can be touched, it is any point on the screen;
    // otherwise the centre of a random target.
    if (targets.empty() || roll(1) < 0.3f) return Vec2{roll(Screen::size().x), roll(Screen::size().y)};
    return CenterOf(*targets[dice() % targets.size()]);
  };
  const auto stray = [&] {
    // Each further input has a chance of 0.8, which makes 0.8 / 0.2 = 4 in a row on average unless
    // the tutorial ends first.
    while (roll(1) < 0.8f && !IsTutorialOver()) {
      const float kind = roll(1);
      const Vec2 from = anywhere();
      // A tenth of the inputs are the back key. The next quarter, from 0.1 to 0.35, are drags to a
      // second random place, and the rest are taps, given as a hint whose two ends are the same
      // point.
      kind < 0.1f ? player.session.PressKey(Key::Escape)
                  : Obey(player.session, {from, kind < 0.35f ? anywhere() : from});
      player.session.Simulate(roll(0.4f));
    }
  };
  Follow(player, [step = std::stoi(words[0])](int) { return HasReached(step); }, stray);
}

// Goes by the step in UserInfoData, not by the one ScenarioManager is at, and wants exactly that
// step, where `follow` also accepts a later one.
void ExpectStep(Player& player, Words words) {
  const auto saved = [] { return UserInfoData::me()->MainScenario; };
  if (!player.session.RunUntil([&] { return saved() == std::stoi(words[0]); }, Player::kPatience)) {
    throw Failure(fmt::format("the server has recorded step {}", saved()));
  }
}

// Lessons are bits of one value, so several names join into one mask, and "smith" alone sets
// three. Both callers build the mask before they act, so an unknown name throws with nothing
// changed.
SubScenarioType LessonsNamed(Words names) {
  using enum SubScenarioType;
  static const std::map<std::string, SubScenarioType> kLessons{{"rules", ARENA_RULE},
                                                               {"rival", GHOST_AI},
                                                               {"quests", QUEST},
                                                               {"pvp", PVP_START},
                                                               {"smith", SMITH_LEVELUP | TOTEM_MULTI | TOTEM_MERGE}};
  SubScenarioType lessons = NONE;
  for (const std::string& name : names) {
    if (!kLessons.contains(name)) throw Failure("there is no lesson " + name);
    lessons = lessons | kLessons.at(name);
  }
  return lessons;
}

void SkipLessons(Player& player, Words names) {
  const SubScenarioType lessons = LessonsNamed(names);
  ScenarioManager::SetComplete(lessons);
  // Waits until the whole mask is complete, but goes on without a failure if patience runs out.
  player.session.RunUntil([lessons] { return ScenarioManager::IsComplete(lessons); }, Player::kPatience);
}

// Acts on the session's server directly and, unlike SkipLessons, neither goes through
// ScenarioManager nor waits for a result.
void ForgetLessons(Player& player, Words names) {
  player.session.server().ForgetLessons(UserInfoData::me()->UserID, static_cast<int>(LessonsNamed(names)));
}

// `tap-hint` and `drag-hint` share TakeHint and differ only in the kind of hint they insist on.
[[maybe_unused]] const bool kTaught[] = {
    Player::Teach("hear", "TALK [SCREEN]", Hear),
    Player::Teach("tap-hint", "PATH [SCREEN]", [](Player& p, Words w) { TakeHint(p, w, false); }),
    Player::Teach("drag-hint", "PATH [SCREEN]", [](Player& p, Words w) { TakeHint(p, w, true); }),
    Player::Teach("expect-quiet", "SECONDS", ExpectQuiet),
    Player::Teach("expect-step", "STEP", ExpectStep),
    Player::Teach("skip-lessons", "NAME [NAME...]", SkipLessons),
    Player::Teach("forget-lessons", "NAME [NAME...]", ForgetLessons),
    Player::Teach("follow", "STEP", FollowToStep),
    Player::Teach("follow-moves", "COUNT", FollowMoves),
    Player::Teach("fidget", "STEP", Fidget),
};

}  // namespace
}  // namespace pomble::drive
