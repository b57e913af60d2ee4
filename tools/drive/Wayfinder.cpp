#include "drive/Wayfinder.h"

#include "drive/Hints.h"
#include "drive/Sight.h"
#include "drive/Subcommand.h"
#include "game/collection/selection/Leagues.h"
#include "game/lobby/FieldManager.h"

namespace pomble::drive {
namespace {

/// The pause after each touch, in which the screen answers it.
constexpr float kGlanceSeconds = 0.7f;
/// The longest lesson is well within this.
constexpr double kLostAfterSeconds = 300;
/// With nothing to touch for this many glances, it tries the back key.
constexpr int kPuzzledGlances = 8;
constexpr Vec2 kAboveTheTalk{0, 250};

constexpr std::array kDismissals{"dialogLevelUp/btnClose", "dialogNotice/btnOk", "dialogMail/btnOk",
                                 "dialogSkillInfo/btnClose", "dialogArenaRole/btnClose"};

/// From the altar, and from wherever a lesson has led.
constexpr std::array kWaysToTheMap{"goBtnPlay", "btnAltar", "btnLeave"};

bool IsOnScreen(std::string_view path) { return !FindVisible(path).empty(); }

/// Answers whether it saw what to touch next.
bool StepTowards(Session& session, const Match& match, int place) {
  if (IsOnScreen("dialogArenaInfo")) {
    if (!IsOnScreen(fmt::format("fighterList[{}]/imgSelectColor", place - 1))) {
      return TryTap(session, fmt::format("dialogArenaInfo/fighterList[{}]", place - 1));
    }
    return TryTap(session, "dialogArenaInfo/rtBtnStart");
  }
  if (IsOnScreen("dialogSelectMode")) return TryTap(session, match.isTierUp ? "rtTierUp" : "rtNormal");
  if (!IsOnScreen("panelArea/stageList")) {
    return std::ranges::any_of(kWaysToTheMap, [&](const char* path) { return TryTap(session, path); });
  }
  if (AreaOf(FieldManager::instance->curFieldType()) != match.areaID) {
    return TryTap(session, fmt::format("areaList[{}]", match.areaID - 1));
  }
  return TryTap(session, fmt::format("stageList[{}]", match.stageID - 1));
}

}  // namespace

bool TryTap(Session& session, std::string_view path) {
  const auto nodes = FindVisible(path);
  const auto node = std::ranges::find_if(nodes, [](const Ref<Node>& found) { return CanBeTouched(*found); });
  if (node == nodes.end()) return false;
  session.Tap(CenterOf(**node));
  return true;
}

bool HeedInterruption(Session& session) {
  if (IsTalking()) {
    session.Tap(Screen::size() / 2 + kAboveTheTalk);
    return true;
  }
  if (std::ranges::any_of(kDismissals, [&](const char* path) { return TryTap(session, path); })) return true;
  if (TryTap(session, "dialogInputComment/inputField")) {
    session.Send({.kind = InputEvent::Kind::Text, .text = "Hello"});
    return TryTap(session, "dialogInputComment/btnYesFree");
  }
  if (!HasHint()) return false;
  const auto hint = WatchHint(session);
  if (!hint) return true;
  // Some hands stop short of what they point at.
  const auto hole = FindHole();
  hole && !hint->isDrag() ? session.Tap(hole->center()) : Obey(session, *hint);
  return true;
}

void WalkToBattle(Session& session, const Match& match, int place) {
  const double end = Time::unscaledNow() + kLostAfterSeconds;
  for (int puzzled = 0; Scenes::currentName() != "Ingame"; session.Simulate(kGlanceSeconds)) {
    if (Time::unscaledNow() > end) throw Failure("there is no way to the next match");
    puzzled = HeedInterruption(session) || StepTowards(session, match, place) ? 0 : puzzled + 1;
    if (puzzled > 0 && puzzled % kPuzzledGlances == 0) session.PressKey(Key::Escape);
  }
}

}  // namespace pomble::drive
