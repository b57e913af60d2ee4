#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/Ref.h"

namespace pomble {

struct Strand;

/// A timed sequence: a coroutine that `co_await`s the waits below, another Routine, a RoutineHandle or a Tween. It does
/// nothing until a component starts it or a running routine awaits it.
///
/// Take parameters by value, and never write one as a capturing lambda. A routine that is a member of an Object ends
/// when that object is gone, whoever started it.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct Return : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame frame) noexcept;
    };

    promise_type() = default;
    template <std::derived_from<Object> Self, class... Args>
    explicit promise_type(Self& object, Args&...) : self(const_cast<std::remove_const_t<Self>&>(object)) {}

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    Return final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { fault = std::current_exception(); }

    Ref<Object> self;
    Strand* strand = nullptr;
    Frame caller;
    std::exception_ptr fault;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : mFrame(std::exchange(other.mFrame, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(mFrame, other.mFrame);
    return *this;
  }
  ~Routine() {
    if (mFrame) mFrame.destroy();
  }
  explicit operator bool() const { return static_cast<bool>(mFrame); }

  bool await_ready() const { return !mFrame; }
  std::coroutine_handle<> await_suspend(Frame caller);
  void await_resume() const;

 private:
  friend class Scheduler;
  explicit Routine(Frame frame) : mFrame(frame) {}

  Frame mFrame;
};

/// Something to `co_await`. It holds no deadline, so one wait can serve many routines.
struct [[nodiscard]] Wait {
  enum class Kind { Frame, EndOfFrame, Step, Scaled, Real, Condition };

  bool await_ready() const { return kind == Kind::Condition && condition(); }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const {}

  Kind kind = Kind::Frame;
  float seconds = 0;
  std::function<bool()> condition;
};

inline Wait NextFrame() { return {Wait::Kind::Frame}; }
/// After this frame is drawn.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
/// After the next physics step and its contacts.
inline Wait NextStep() { return {Wait::Kind::Step}; }
/// Scaled time, and at least until the next frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::Scaled, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::Real, seconds}; }
/// Tests `condition` at once and then every frame. It may capture `this` and the routine's locals.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

/// Names a started routine. Awaiting it waits until that has ended or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool isRunning() const;
  explicit operator bool() const { return isRunning(); }
  /// A routine that is stopped while it executes runs on to its next wait. Stopping an ended one does nothing.
  void Stop() const;
  Wait operator co_await() const;

 private:
  friend class Scheduler;
  std::weak_ptr<Strand> mStrand;
};

}  // namespace pomble
