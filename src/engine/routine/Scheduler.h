#pragma once

#include "engine/scene/Component.h"

namespace pomble {

/// Resumes routines and makes delayed calls. Only the engine uses it.
class Scheduler {
 public:
  enum class Moment { Step, Frame, EndOfFrame };

  static RoutineHandle Start(Component& owner, Routine routine);
  static void CallLater(Component& owner, float seconds, Action<> action);

  static void RunCalls();
  static void Resume(Moment moment);
  /// Frees the routines that have ended or were stopped.
  static void Sweep();
  static void Reset();
};

}  // namespace pomble
