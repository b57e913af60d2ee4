/*
 * Moves a component through creation, running and destruction by means of a few flags.
 * RefreshRunning derives mIsRunning from the others and sends OnEnable or OnDisable when it
 * changes, so code that alters one of them calls it afterwards. Finish ends the life, and the
 * Dispatcher holds a removed component until its sweep.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/routine/Scheduler.h"
#include "engine/scene/Dispatcher.h"
#include "engine/scene/Node.h"

namespace pomble {

// A per-frame callback that is not overridden takes itself off its list, so a thousand sprites cost nothing a frame.
void Component::FixedUpdate() { mUnusedPhases |= 1u << Dispatcher::kFixedUpdate; }
void Component::Update() { mUnusedPhases |= 1u << Dispatcher::kUpdate; }
void Component::LateUpdate() { mUnusedPhases |= 1u << Dispatcher::kLateUpdate; }
void Component::OnLayout() { mUnusedPhases |= 1u << Dispatcher::kLayout; }

void Component::SetActive(bool active) { mNode->SetActive(active); }

void Component::SetEnabled(bool enabled) {
  mEnabled = enabled;
  RefreshRunning();
}

void Component::Remove() {
  if (mIsFinished) return;
  Finish();
  MarkDestroyed();
  const auto place = std::ranges::find(mNode->mComponents, this, &std::unique_ptr<Component>::get);
  // Keeps the object alive until the sweep, so a component can remove itself from within its own
  // callback.
  Dispatcher::Bury(std::move(*place));
  mNode->mComponents.erase(place);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!routine || mIsFinished || !mNode->isActive()) return {};
  // Drops handles of ended routines, so the list does not grow with every start.
  std::erase_if(mRoutines, std::not_fn(&RoutineHandle::isRunning));
  return Scheduler::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
  for (const auto& routine : mRoutines) routine.Stop();
  mRoutines.clear();
}

void Component::CallLater(float seconds, Action<> action) { Scheduler::CallLater(*this, seconds, std::move(action)); }
void Component::CancelCalls() { ++mCallGeneration; }

void Component::Create() {
  if (mIsCreated || mIsFinished || !mNode->isActive()) return;
  // Set before the callback, so OnCreate is not called again if it faults or leads back here.
  mIsCreated = true;
  CatchFaults(this, [this] { OnCreate(); });
}

void Component::RefreshRunning() {
  const bool shouldRun = mEnabled && mIsCreated && !mIsFinished && mNode->isActive();
  if (shouldRun == mIsRunning) return;
  mIsRunning = shouldRun;
  // Listed before OnEnable, which may itself disable the component again.
  if (shouldRun) Dispatcher::Enlist(*this);
  CatchFaults(this, [this, shouldRun] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
  // Setting the flag first makes RefreshRunning see a component that must not run, so OnDisable
  // comes before OnDestroy.
  if (std::exchange(mIsFinished, true)) return;
  StopAllRoutines();
  RefreshRunning();
  if (mIsCreated) CatchFaults(this, [this] { OnDestroy(); });
}

}  // namespace pomble
