/*
 * Runs routines and delayed calls on behalf of components. Start wraps a routine in a Strand and
 * runs it at once to its first wait, which records itself in the strand; Resume then continues the
 * strands whose wait belongs to the given moment and is due. An awaited routine becomes the
 * strand's leaf and passes control straight back to its caller when it ends. Stopping only clears
 * a flag, and Sweep frees the frames later.
 */
#include "engine/routine/Scheduler.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace pomble {

/// A started routine, with the chain of routines that it awaits.
struct Strand {
  Routine routine;
  // Named as the source when a fault is reported. It does not end the strand by itself; the
  // component stops its own routines when it finishes.
  Ref<Component> owner;
  /// The innermost routine of the chain.
  Routine::Frame leaf;
  // Once cleared it is never set again, whether by a stop, the end, a fault or a lost object.
  bool isRunning = true;

  Wait wait;
  double deadline = 0;
  int64_t waitFrame = 0;
  uint64_t waitRound = 0;
};

namespace {

/// Lets half a second be exactly thirty frames, although a frame's length is rounded.
constexpr double kTimeSlack = 1e-5;

struct DelayedCall {
  Ref<Component> owner;
  // The owner's mCallGeneration when the call was made; CancelCalls raises the owner's number, so
  // the two no longer match.
  unsigned generation;
  double deadline;
  Action<> action;
};

std::vector<std::shared_ptr<Strand>> gStrands;
std::vector<DelayedCall> gCalls;
/// Counts the rounds of resuming, so that a wait never ends in the round that began it.
uint64_t gRound = 0;

Scheduler::Moment MomentOf(Wait::Kind kind) {
  if (kind == Wait::Kind::Step) return Scheduler::Moment::Step;
  return kind == Wait::Kind::EndOfFrame ? Scheduler::Moment::EndOfFrame : Scheduler::Moment::Frame;
}

bool LostItsObject(Routine::Frame frame) {
  const auto& self = frame.promise().self;
  // An id of 0 means that the routine was never tied to an object, so it cannot lose one.
  return self.id() != 0 && !self;
}

bool LostAnObject(const Strand& strand) {
  // Goes from the innermost routine outwards; one lost object anywhere ends the whole chain.
  for (auto frame = strand.leaf; frame; frame = frame.promise().caller) {
    if (LostItsObject(frame)) return true;
  }
  return false;
}

bool IsDue(const Strand& strand) {
  const bool isLaterFrame = Time::frame() > strand.waitFrame;
  switch (strand.wait.kind) {
    case Wait::Kind::Step:
    case Wait::Kind::EndOfFrame:
      return true;
    case Wait::Kind::Frame:
      return isLaterFrame;
    case Wait::Kind::Scaled:
      // With a deadline of 2.5, a frame at 2.499995 is already due, as the slack brings it to
      // 2.500005. A wait of zero seconds still lasts until a later frame.
      return isLaterFrame && Time::now() + kTimeSlack >= strand.deadline;
    case Wait::Kind::Real:
      return isLaterFrame && Time::unscaledNow() + kTimeSlack >= strand.deadline;
    case Wait::Kind::Condition:
      return strand.wait.condition();
  }
  return false;
}

/// Runs the strand to its next wait if `isDue` says so. A fault ends it.
template <class F>
void Continue(Strand& strand, F isDue) {
  try {
    // Inside the try because a condition is the caller's own function and may throw.
    if (!isDue(strand)) return;
    strand.leaf.resume();
    // The leaf may have changed during the resume. If it is done, either the outermost routine
    // ended or an inner one could not return to its caller, and nothing is left to resume.
    if (!strand.leaf.done()) return;
    strand.isRunning = false;
    if (const auto fault = strand.leaf.promise().fault) std::rethrow_exception(fault);
  } catch (const std::exception& fault) {
    strand.isRunning = false;
    ReportFault(fault, strand.owner.get());
  }
}

}  // namespace

std::coroutine_handle<> Routine::promise_type::Return::await_suspend(Frame frame) noexcept {
  const promise_type& promise = frame.promise();
  if (!promise.caller || !promise.strand->isRunning || LostItsObject(promise.caller)) return std::noop_coroutine();
  // Set before the switch, so that Continue later resumes or inspects the routine that really
  // runs.
  promise.strand->leaf = promise.caller;
  return promise.caller;
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
  Strand* strand = caller.promise().strand;
  if (!strand->isRunning) return std::noop_coroutine();
  mFrame.promise().strand = strand;
  mFrame.promise().caller = caller;
  strand->leaf = mFrame;
  // Starts the awaited routine immediately, without waiting for another round.
  return mFrame;
}

void Routine::await_resume() const {
  // Passes the fault on into the awaiting routine, which can catch it there or let it travel
  // further out.
  if (mFrame && mFrame.promise().fault) std::rethrow_exception(mFrame.promise().fault);
}

void Wait::await_suspend(Routine::Frame frame) const {
  Strand& strand = *frame.promise().strand;
  strand.wait = *this;
  strand.deadline = (kind == Kind::Real ? Time::unscaledNow() : Time::now()) + seconds;
  strand.waitFrame = Time::frame();
  strand.waitRound = gRound;
}

bool RoutineHandle::isRunning() const {
  const auto strand = mStrand.lock();
  return strand && strand->isRunning;
}

void RoutineHandle::Stop() const {
  if (const auto strand = mStrand.lock()) strand->isRunning = false;
}

Wait RoutineHandle::operator co_await() const {
  // An empty handle or an ended routine satisfies the condition at once, so awaiting it does not
  // suspend.
  return Until([handle = *this] { return !handle.isRunning(); });
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  // Read before the move below, which leaves `routine` empty.
  const Routine::Frame frame = routine.mFrame;
  const auto strand = std::make_shared<Strand>(std::move(routine), owner, frame);
  // Needed before the first resume, as the waits reach their strand through the promise.
  frame.promise().strand = strand.get();
  gStrands.push_back(strand);

  RoutineHandle handle;
  handle.mStrand = strand;
  // Stored before the routine runs, so that StopAllRoutines called from its first stretch reaches
  // it too.
  owner.mRoutines.push_back(handle);
  Continue(*strand, [](const Strand&) { return true; });
  return handle;
}

void Scheduler::Resume(Moment moment) {
  ++gRound;
  // The count is fixed beforehand: routines started during the loop have already run to their
  // first wait.
  for (size_t i = 0, count = gStrands.size(); i < count; ++i) {
    Strand& strand = *gStrands[i];
    if (!strand.isRunning || strand.waitRound == gRound || MomentOf(strand.wait.kind) != moment) continue;
    if (LostAnObject(strand)) {
      strand.isRunning = false;
    } else {
      Continue(strand, IsDue);
    }
  }
}

void Scheduler::CallLater(Component& owner, float seconds, Action<> action) {
  gCalls.push_back({owner, owner.mCallGeneration, Time::now() + seconds, std::move(action)});
}

void Scheduler::RunCalls() {
  for (size_t i = 0, count = gCalls.size(); i < count; ++i) {
    if (gCalls[i].deadline > Time::now() + kTimeSlack) continue;
    // Taken out of the list first, because the action may add calls and move the list's storage.
    // The slot left behind has no owner and is erased below.
    const DelayedCall call = std::exchange(gCalls[i], {});
    if (call.owner && call.owner->mCallGeneration == call.generation) CatchFaults(call.owner.get(), call.action);
  }
  std::erase_if(gCalls, [](const DelayedCall& call) { return !call.owner; });
}

void Scheduler::Sweep() {
  // The ended ones are freed last: destroying a routine's locals may start another.
  std::vector<std::shared_ptr<Strand>> ended;
  for (const auto& strand : gStrands) {
    if (strand->isRunning && LostAnObject(*strand)) strand->isRunning = false;
    if (!strand->isRunning) ended.push_back(strand);
  }
  if (!ended.empty()) std::erase_if(gStrands, [](const auto& strand) { return !strand->isRunning; });
}

void Scheduler::Reset() {
  // The old strands are destroyed on return, when gStrands is already a new list that their
  // destructors can add to.
  const auto strands = std::exchange(gStrands, {});
  gCalls.clear();
}

}  // namespace pomble
