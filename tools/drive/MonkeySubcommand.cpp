/*
 * Plays the game with random input and faulty requests until a number of frames has passed or one
 * screen has lasted too long. Run starts the game, lets a Monkey act again and again, and after
 * each act notes the current screen and when it was reached. Moves and request faults draw on one
 * seeded random source, so a change to either shifts everything that is drawn after it.
 */
#include <set>

#include "drive/Hints.h"
#include "drive/Sight.h"
#include "drive/Subcommand.h"
#include "engine/io/Http.h"
#include "engine/scene/TypeName.h"
#include "engine/widget/InputField.h"
#include "game/ui/SUIPanel.h"

namespace pomble::drive {
namespace {

/// Game seconds on one screen after which it counts as one that cannot be left.
constexpr double kStuckAfter = 1200;
// Pauses and reply delays are counted in frames, absences in seconds.
constexpr int kLongestPause = 40;
constexpr int kSlowestReply = 180;
// These two are shares of all requests: about 3 in 100 are lost and a further 10 in 100 are slow.
constexpr float kLostShare = 0.03f;
constexpr float kSlowShare = 0.1f;
constexpr float kLongestAbsence = 6 * 3600;
constexpr float kTypingShare = 0.5f;
constexpr float kRubOutShare = 0.4f;
constexpr int kLongestRubOut = 20;
constexpr float kHeedShare = 0.02f;

// Besides plain words there are Korean and Japanese letters, a colour tag that is never closed and
// format placeholders, which text handling might take for its own.
constexpr std::array kWords{"Pom", "POMBLE", "TALLTOTEM", "폼블리그", "<color=#ff0000>x", "{0}{1}", "ポンブル123"};

/// The scene and its top panel.
std::string CurrentScreen() {
  const Ref<SUIPanel> top = SUIPanel::stackCount() > 0 ? SUIPanel::GetPanel(SUIPanel::stackCount() - 1) : nullptr;
  // The type is taken from the object itself, so the name is that of the actual panel class and
  // not of SUIPanel.
  const Component* panel = top.get();
  return Scenes::currentName() + (panel ? "/" + TypeName(typeid(*panel)) : "");
}

/// Plays at random, mostly on things that take touches.
class Monkey {
 public:
  // The hook holds this object's address. That is why a Monkey cannot be copied and why its
  // destructor must take the hook away.
  Monkey(Session& session, uint32_t seed) : mSession(session), mRandom(seed) {
    Http::SetFaultHook([this](std::string_view, std::string_view) { return DrawFault(); });
  }
  Monkey(const Monkey&) = delete;
  ~Monkey() { Http::SetFaultHook({}); }

  void Act() {
    // One roll decides, and the limits below are cumulative: 0.76 to 0.95 makes 19% drags, and
    // 0.995 upwards leaves 0.5% for absences. While a field is being typed in, the lower half goes
    // to typing, so hints are not followed then.
    const float roll = mRandom.Value();
    if (Input::isTyping() && roll < kTypingShare) {
      Type();
    } else if (roll < kHeedShare && HasHint()) {
      // Now and then it does what the tutorial's hand shows, as a player would, so that a lesson is not a wall.
      if (const auto hint = WatchHint(mSession)) Obey(mSession, *hint);
    } else if (roll < 0.68f) {
      mSession.Tap(Target());
    } else if (roll < 0.76f) {
      mSession.Tap(Anywhere());
    } else if (roll < 0.95f) {
      Drag();
    } else if (roll < 0.995f) {
      mSession.PressKey(Key::Escape);
    } else {
      LeaveForAWhile();
    }
    for (int frames = mRandom.Range(0, kLongestPause); frames > 0; --frames) mSession.Frame();
  }

 private:
  /// Types a word, or rubs out what is there, as a player who mistyped would.
  void Type() {
    if (mRandom.Value() < kRubOutShare) {
      for (int letters = mRandom.Range(1, kLongestRubOut); letters > 0; --letters) mSession.PressKey(Key::Backspace);
      return;
    }
    mSession.Send({.kind = InputEvent::Kind::Text, .text = kWords[mRandom.Range(0, static_cast<int>(kWords.size()))]});
  }

  Vec2 Anywhere() { return Vec2{mRandom.Value(), mRandom.Value()} * Screen::size(); }

  // Picks that cannot be touched are struck from the list, so the loop ends at the latest when the
  // list is empty, and then any point will do.
  Vec2 Target() {
    auto nodes = FindTouchTargets();
    while (!nodes.empty()) {
      const auto node = nodes.begin() + mRandom.Range(0, static_cast<int>(nodes.size()));
      if (CanBeTouched(**node)) return CenterOf(**node);
      nodes.erase(node);
    }
    return Anywhere();
  }

  void Drag() {
    mSession.Press(mRandom.Value() < 0.7f ? Target() : Anywhere());
    mSession.MoveTo(Anywhere());
    // Half of the drags end on a target, so that some drops land on something. A few are
    // interrupted by an absence while the finger is still down.
    if (mRandom.Value() < 0.5f) mSession.MoveTo(Target());
    if (mRandom.Value() < 0.03f) LeaveForAWhile();
    mSession.Release();
  }

  void LeaveForAWhile() {
    mSession.Send({InputEvent::Kind::Pause});
    // The clock moves between the pause and the resume, so on its return the game finds that up to
    // six hours have gone by.
    Clock::Advance(std::chrono::duration<double>(mRandom.Range(1.0f, kLongestAbsence)));
    mSession.Send({InputEvent::Kind::Resume});
  }

  Http::Fault DrawFault() {
    const float roll = mRandom.Value();
    // Rolls below 0.015 lose the request and those up to 0.03 lose the reply. From there to 0.13
    // the reply is late.
    if (roll < kLostShare)
      return {.loss = roll < kLostShare / 2 ? Http::Fault::Loss::Request : Http::Fault::Loss::Reply};
    return {.delayFrames = roll < kLostShare + kSlowShare ? mRandom.Range(1, kSlowestReply) : 0};
  }

  Session& mSession;
  RandomSource mRandom;
};

void Run(SessionOptions options, const Arguments& arguments, Report& report) {
  const int64_t frames = std::stoll(arguments.at("--frames"));
  Session session(options);
  session.StartGame();
  // Made after StartGame, so no faults are drawn while that call runs.
  Monkey monkey(session, options.seed);

  std::set<std::string> screens;
  std::string screen;
  double arrival = 0;
  bool isStuck = false;
  while (Time::frame() < frames && !isStuck) {
    monkey.Act();
    // The first round compares with an empty name, which differs from the current screen and so
    // sets the arrival time.
    const std::string before = std::exchange(screen, CurrentScreen());
    if (screen != before) arrival = Time::unscaledNow();
    if (screens.insert(screen).second) fmt::print(stderr, "frame {}: {}\n", Time::frame(), screen);
    isStuck = Time::unscaledNow() - arrival > kStuckAfter;
  }
  // The report and the picture come before the throw, so a stuck run has them too.
  report = {{"frames", Time::frame()}, {"screens", screens.size()}, {"stuck", isStuck ? 1 : 0}};
  if (!arguments.at("--picture").empty()) session.Screenshot(arguments.at("--picture"));
  if (!isStuck) return;
  fmt::print(stderr, "{}", DescribeScreen());
  throw Failure("stuck in " + screen);
}

[[maybe_unused]] const bool kIsRegistered = Register({
    "monkey",
    "Taps, drags, presses Escape and leaves the game at random, while some requests are slow or lost",
    {{"--frames", "How long it plays", "100000"}, {"--picture", "A file for a picture of the last frame"}},
    Run,
});

}  // namespace
}  // namespace pomble::drive
