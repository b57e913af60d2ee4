/*
 * Fixes the order of work within a frame and paces frames against the real clock. Frame advances
 * time by a constant amount and calls the subsystems in turn, with StepPhysics fitting in as many
 * physics steps as are due. Run catches up with undrawn frames and draws the last of each batch.
 * The subsystems' state is global, so the constructor and destructor reset it between one engine
 * and the next.
 */
#include "engine/app/Engine.h"

#include <thread>

#include "engine/anim/Animator.h"
#include "engine/app/Window.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/io/Http.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Dispatcher.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweener.h"

namespace pomble {
namespace {

/// After a longer stall the game slows down instead of racing to catch up.
constexpr int kMostFramesPerPicture = 5;
// Without it, rounding could leave the stored time just under a full step and put that step off by
// a frame.
constexpr double kTimeSlack = 1e-6;

bool gIsQuitting = false;

}  // namespace

Engine::Engine(uint32_t seed) {
  Random::Seed(seed);
  Random::visual() = RandomSource(seed);
  Time::mScale = 1;
  Time::mNow = 0;
  Time::mFrame = 0;
  gIsQuitting = false;
}

Engine::~Engine() {
  // Scenes go first, while the services that their components may use on the way out still stand.
  Scenes::Reset();
  Http::AbortAll();
  Input::Reset();
  Tweener::Reset();
  Scheduler::Reset();
  Dispatcher::Sweep();
}

void Engine::Quit() { gIsQuitting = true; }
bool Engine::isQuitting() { return gIsQuitting; }

void Engine::Frame(const std::function<void()>& draw) {
  ++Time::mFrame;
  Time::mDelta = Time::unscaledDelta() * Time::mScale;
  Time::mNow += Time::mDelta;
  // Moves by a full frame whatever the time scale, unlike mNow.
  Clock::Advance(std::chrono::duration<double>(1.0 / Time::kFramesPerSecond));

  Scenes::ApplyRequests();
  Http::Poll();
  Input::Process();
  StepPhysics();
  Dispatcher::Run(Dispatcher::kUpdate);
  Tweener::Update();
  Scheduler::RunCalls();
  Scheduler::Resume(Scheduler::Moment::Frame);
  // Runs after updates and tweens, so a keyed value overrides theirs, and before the late updates,
  // which see the finished pose.
  Animator::AdvanceAll();
  // Passes on how far time has come towards the next physics step, as a fraction of one.
  PhysicsWorld::instance().Interpolate(static_cast<float>(mUnsteppedTime / Time::fixedDelta()));
  Dispatcher::Run(Dispatcher::kLateUpdate);
  Dispatcher::Run(Dispatcher::kLayout);
  if (draw) draw();
  Scheduler::Resume(Scheduler::Moment::EndOfFrame);

  Audio::Update(Time::unscaledDelta());
  Scheduler::Sweep();
  Dispatcher::Sweep();
}

void Engine::StepPhysics() {
  Dispatcher::RunStarts();
  // During the steps Time::delta() gives the fixed step; the frame's own delta is put back
  // afterwards.
  const float frameDelta = std::exchange(Time::mDelta, Time::fixedDelta());
  // Left-over time is carried on. If a step were 20 ms, frames of 16.7 ms would run none at first,
  // then one at 33.3 ms, keeping 13.3.
  for (mUnsteppedTime += frameDelta; mUnsteppedTime + kTimeSlack >= Time::fixedDelta();) {
    mUnsteppedTime -= Time::fixedDelta();
    Dispatcher::Run(Dispatcher::kFixedUpdate);
    PhysicsWorld::instance().Step(Time::fixedDelta());
    Scheduler::Resume(Scheduler::Moment::Step);
  }
  Time::mDelta = frameDelta;
}

void Engine::Simulate(float seconds) {
  for (int frames = RoundToInt(seconds * Time::kFramesPerSecond); frames > 0; --frames) Frame();
}

void Engine::Run(Window& window) {
  using Steady = std::chrono::steady_clock;
  constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::kFramesPerSecond;

  auto due = Steady::now();
  while (!gIsQuitting && window.PumpEvents()) {
    // Puts `due` at most four frames back, so at most four undrawn frames precede the drawn one.
    // Time lost beyond that is dropped.
    due = std::max(due, Steady::now() - kFrame * (kMostFramesPerPicture - 1));
    // Counted once per picture, so slow frames cannot prolong their own catching up.
    for (auto behind = (Steady::now() - due) / kFrame; behind > 0; --behind) {
      Frame();
      due += kFrame;
    }
    Frame([&window] { window.Draw(); });
    due += kFrame;
    // Sleeps until a point in time, not for a length, so that late wake-ups do not add up.
    std::this_thread::sleep_until(due);
  }
}

}  // namespace pomble
