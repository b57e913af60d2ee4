#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Action.h"
#include "engine/scene/Ref.h"

namespace pomble {

class Binder;
class Collider;
class Node;

/// Two colliders that met, seen from one side.
struct Contact {
  Ref<Collider> self;
  Ref<Collider> other;
};

/// A piece of behaviour on a node. The engine calls the private virtual functions below; override what you need.
class Component : public Object {
 public:
  Node& node() const { return *mNode; }
  /// Shows or hides the whole node.
  void SetActive(bool active);

  /// A disabled component gets no per-frame callbacks, but its routines run on. Layout attribute: `enabled`.
  bool enabled() const { return mEnabled; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return mIsRunning; }
  /// Destroys this component and leaves its node.
  void Remove();

  /// Runs `routine` up to its first wait, and on from there until it ends or the node is deactivated or destroyed.
  /// On an inactive node nothing runs.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Calls `action` after that much scaled time, even if the node is inactive by then.
  void CallLater(float seconds, Action<> action);
  void CancelCalls();

  /// Makes a lambda that captures `this` into a callback that is skipped once this component is gone.
  template <class F>
  OwnedFunction<F> Guarded(F function) {
    return {this, true, std::move(function)};
  }

 private:
  friend class Builder;
  friend class Dispatcher;
  friend class Node;
  friend class Scheduler;

  /// Reads attributes and finds nodes, once the whole layout is built and before any of it is created. Children come
  /// before their parents. Not called for a component added from code.
  virtual void Bind(Binder&) {}
  /// At the node's first activation.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, after OnEnable and before the first per-frame callback.
  virtual void OnStart() {}
  /// Before each physics step.
  virtual void FixedUpdate();
  virtual void Update();
  virtual void LateUpdate();
  /// Last before drawing, deepest nodes first: for components that size or arrange rectangles.
  virtual void OnLayout();
  virtual void OnDisable() {}
  /// Only if it was created. Handles to it and to its children still work.
  virtual void OnDestroy() {}
  virtual void OnAppPause(bool /*paused*/) {}
  /// Contacts reach the components on the collider's node and on its body's node.
  virtual void OnCollisionEnter(const Contact&) {}
  virtual void OnTriggerEnter(const Contact&) {}
  virtual void OnTriggerExit(const Contact&) {}
  /// From an Animator on the same node.
  virtual void OnAnimationEvent(std::string_view /*name*/, std::string_view /*arg*/) {}

  void Create();
  void RefreshRunning();
  void Finish();

  Node* mNode = nullptr;
  bool mEnabled = true;
  bool mIsCreated = false;
  bool mIsStarted = false;
  bool mIsRunning = false;
  bool mIsFinished = false;
  unsigned mUnusedPhases = 0;
  unsigned mListedPhases = 0;
  unsigned mCallGeneration = 0;
  std::vector<RoutineHandle> mRoutines;
};

using ComponentFactory = std::unique_ptr<Component> (*)();
bool RegisterComponent(std::string_view name, ComponentFactory factory);

/// Makes a component known to layouts by its class name. Write it once, in the class's .cpp file.
#define POMBLE_COMPONENT(Type)                                                     \
  [[maybe_unused]] static const bool kIsKnown##Type = ::pomble::RegisterComponent( \
      #Type, []() -> std::unique_ptr<::pomble::Component> { return std::make_unique<Type>(); })

}  // namespace pomble
