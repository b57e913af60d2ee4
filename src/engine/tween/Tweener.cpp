/*
 * Keeps the running tweens in one list, gTweens, and steps each of them in Update, which calls
 * Advance and through it Pose or Finish. The list owns the states and a Tween handle holds only a
 * weak pointer, so calls on a handle whose tween is gone do nothing. Ending a tween just sets
 * isOver; Update erases it after its pass, so callbacks may start, kill or complete tweens
 * meanwhile.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace pomble {

struct TweenState {
  bool isPlaying() const { return !isOver && target; }

  // Start fills the first three fields by position, so their order must not change.
  Ref<Object> target;
  float seconds = 0;
  std::function<Tweener::Apply()> begin;
  // Empty until the first Pose.
  Tweener::Apply apply;

  Ease ease = Ease::OutQuad;
  // Takes precedence over `ease` once it has points.
  Curve curve;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  Action<> onComplete;
  Action<> onStepComplete;

  // Includes the delay.
  double elapsed = 0;
  int loopsDone = 0;
  bool isOver = false;
};

namespace {

// Keeps rounding in the summed frame times from costing a tween one more frame.
constexpr double kTimeSlack = 1e-5;

std::vector<std::shared_ptr<TweenState>> gTweens;

void Pose(TweenState& tween, int loop, float fraction) {
  if (!tween.apply) tween.apply = tween.begin();
  // Mirrored before easing, so the way back retraces the same curve: 0.25 into loop 1 is posed as
  // 0.75.
  if (tween.loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
  const float eased = tween.curve.points.empty() ? Evaluate(tween.ease, fraction) : tween.curve.Evaluate(fraction);
  // Incremental loops add up: halfway in eased progress through loop 2 passes 2.5.
  tween.apply(tween.loopType == LoopType::Incremental ? loop + eased : eased);
}

void Finish(TweenState& tween) {
  // Set before the callbacks, so that completing this tween again from one of them does nothing.
  tween.isOver = true;
  // A yoyo of 2 loops ends on loop 1, which mirrors 1 to 0 and so lands on the start value.
  Pose(tween, tween.loops - 1, 1);
  tween.onStepComplete();
  tween.onComplete();
}

void Advance(TweenState& tween) {
  tween.elapsed += tween.unscaled ? Time::unscaledDelta() : Time::delta();
  const double played = tween.elapsed - tween.delay;
  if (played < 0) return;
  const bool isEndless = tween.loops == Tween::kEndless;
  if (!isEndless && played + kTimeSlack >= tween.seconds * tween.loops) return Finish(tween);
  // Only an endless tween gets here without a length, and the division below needs one.
  if (tween.seconds <= 0) return;

  // At 0.5 seconds a loop, 1.25 seconds played give 2.5: loop 2, fraction 0.5.
  const double position = played / tween.seconds;
  const int loop = static_cast<int>(position);
  Pose(tween, loop, static_cast<float>(position - loop));
  if (std::exchange(tween.loopsDone, loop) != loop) tween.onStepComplete();
}

// Returns a copy that shares ownership, so callbacks may grow gTweens while the caller walks the
// result.
std::vector<std::shared_ptr<TweenState>> TweensOf(const Ref<Object>& target) {
  std::vector<std::shared_ptr<TweenState>> found;
  std::ranges::copy_if(gTweens, std::back_inserter(found),
                       [&](const auto& tween) { return tween->isPlaying() && tween->target == target; });
  return found;
}

void CompleteNow(TweenState& tween) {
  // An endless tween has no last loop to pose, so it is left running.
  if (tween.isPlaying() && tween.loops != Tween::kEndless) Finish(tween);
}

}  // namespace

Tween Tweener::Start(Ref<Object> target, float seconds, std::function<Apply()> begin) {
  Tween tween;
  tween.mState = gTweens.emplace_back(std::make_shared<TweenState>(std::move(target), seconds, std::move(begin)));
  return tween;
}

void Tweener::Update() {
  // The count is fixed first, so tweens started by callbacks wait for the next Update. Indexing
  // survives the list reallocating, and `tween` refers to the state, not to its slot.
  for (size_t i = 0, count = gTweens.size(); i < count; ++i) {
    TweenState& tween = *gTweens[i];
    if (!tween.isPlaying()) continue;
    try {
      Advance(tween);
    } catch (const std::exception& fault) {
      tween.isOver = true;
      ReportFault(fault, tween.target.get());
    }
  }
  std::erase_if(gTweens, [](const auto& tween) { return !tween->isPlaying(); });
}

void Tweener::Reset() { gTweens.clear(); }

void Tween::KillAll(const Ref<Object>& target) {
  for (const auto& tween : TweensOf(target)) tween->isOver = true;
}

void Tween::CompleteAll(const Ref<Object>& target) {
  for (const auto& tween : TweensOf(target)) CompleteNow(*tween);
}

bool Tween::IsTweening(const Ref<Object>& target) { return !TweensOf(target).empty(); }

Tween Tween::SetEase(Ease ease) const { return With(&TweenState::ease, ease); }
Tween Tween::SetEase(Curve curve) const { return With(&TweenState::curve, std::move(curve)); }
Tween Tween::SetDelay(float seconds) const { return With(&TweenState::delay, seconds); }
Tween Tween::SetUnscaled(bool unscaled) const { return With(&TweenState::unscaled, unscaled); }
Tween Tween::OnComplete(Action<> action) const { return With(&TweenState::onComplete, std::move(action)); }
Tween Tween::OnStepComplete(Action<> action) const { return With(&TweenState::onStepComplete, std::move(action)); }
void Tween::Kill() const { With(&TweenState::isOver, true); }

Tween Tween::SetLoops(int count, LoopType type) const {
  // Zero counts as one play.
  return With(&TweenState::loops, count < 0 ? kEndless : std::max(count, 1)).With(&TweenState::loopType, type);
}

template <class T>
Tween Tween::With(T TweenState::* field, T value) const {
  if (const auto state = mState.lock()) (*state).*field = std::move(value);
  return *this;
}

bool Tween::isPlaying() const {
  const auto state = mState.lock();
  return state && state->isPlaying();
}

void Tween::Complete() const {
  if (const auto state = mState.lock()) CompleteNow(*state);
}

Wait Tween::operator co_await() const {
  // Captures a copy of the handle, since the awaited one may be a temporary.
  return Until([tween = *this] { return !tween.isPlaying(); });
}

}  // namespace pomble
