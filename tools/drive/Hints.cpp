/*
 * Reads from the visible nodes what the tutorial's overlay asks for and turns it into a tap or a
 * drag. WatchHint makes sure that a hint stays, finds its point or stroke while frames run, and
 * returns a Hint for Obey to carry out.
 */
#include "drive/Hints.h"

#include "drive/Sight.h"

namespace pomble::drive {
namespace {

/// Longer than any of the overlay's fades.
constexpr float kSettleSeconds = 0.45f;
/// Long enough to see one whole stroke of any moving hand.
constexpr int kWatchFrames = 4 * 60;
/// A hand that moves further than this in a frame has jumped back to its start.
constexpr float kLongestStride = 70;
// Below this the hand counts as resting, and its next stroke starts from there.
constexpr float kShortestStride = 0.05f;
constexpr int kRestFrames = 12;

Ref<Node> FindFirst(std::string_view path) {
  const auto nodes = FindVisible(path);
  return nodes.empty() ? nullptr : nodes.front();
}

Ref<Node> FindMovingHand() { return FindFirst("ScenarioManager/hand"); }

Ref<Node> FindPointingHand() { return FindFirst("ScenarioManager/fingertip"); }

Vec2 TipOf(const Node& hand) { return LocalToScreen(hand, {}); }

bool IsBlocked() {
  const Ref<Node> touched = Raycast(Screen::size() / 2);
  return touched && touched->name() == "blockImage";
}

/// The longest unbroken movement of the hand.
std::optional<Hint> WatchStroke(Session& session, const Ref<Node>& hand) {
  Hint stroke{TipOf(*hand), TipOf(*hand)};
  Hint longest = stroke;
  for (int frame = 0; frame < kWatchFrames; ++frame) {
    session.Frame();
    if (!hand || !hand->isActive()) return std::nullopt;
    const Vec2 tip = TipOf(*hand);
    // stroke.to still holds the last frame's tip here, so stride is one frame's movement. A hand
    // that glides 10 a frame for 20 frames and then jumps back yields a stroke of 200, as the jump
    // exceeds 70 and only restarts it.
    const float stride = Distance(std::exchange(stroke.to, tip), tip);
    if (stride < kShortestStride || stride > kLongestStride) stroke.from = tip;
    if (Distance(stroke.from, stroke.to) > Distance(longest.from, longest.to)) longest = stroke;
  }
  return longest;
}

}  // namespace

bool IsTalking() { return FindFirst("DialogScenario") != nullptr; }

std::optional<Rect> FindHole() {
  const Ref<Node> hole = FindFirst("ScenarioManager/rtDimCenter");
  if (!hole) return std::nullopt;
  return Rect{LocalToScreen(*hole, hole->rect().min), LocalToScreen(*hole, hole->rect().max)};
}

bool HasHint() { return !IsTalking() && !IsBlocked() && (FindHole() || FindPointingHand() || FindMovingHand()); }

std::optional<Hint> WatchHint(Session& session) {
  if (session.RunUntil([] { return !HasHint(); }, kSettleSeconds)) return std::nullopt;
  if (const auto hand = FindMovingHand()) return WatchStroke(session, hand);
  const auto hand = FindPointingHand();
  // HasHint() held until now, so with neither hand up it was the hole that made it true, and
  // FindHole() has a value.
  const Vec2 point = hand ? TipOf(*hand) : FindHole()->center();
  return Hint{point, point};
}

void Obey(Session& session, const Hint& hint) {
  if (!hint.isDrag()) return session.Tap(hint.from);
  session.Press(hint.from);
  session.MoveTo(hint.to);
  session.MoveTo(hint.to, kRestFrames);
  session.Release();
}

}  // namespace pomble::drive
