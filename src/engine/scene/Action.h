#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/Ref.h"

namespace pomble {

/// A function together with the object that it needs; it converts to any Action that fits.
template <class F>
struct OwnedFunction {
  Ref<Object> owner;
  bool hasOwner;
  F function;
};

/// Lets a lambda that captures only values and handles be an Action.
template <class F>
OwnedFunction<F> Unowned(F function) {
  return {nullptr, false, std::move(function)};
}

/// A callback. Calling it does nothing when it is empty or its owner is gone, and it may reassign itself while it runs.
/// Make one from `{this, &Class::Method}`, `Guarded(lambda)`, `{owner, lambda}`, `Unowned(lambda)`, or anything that
/// captures nothing.
template <class... Args>
class Action {
 public:
  Action() = default;
  Action(std::nullptr_t) {}
  template <class F>
    requires(std::invocable<F&, Args...> && (std::is_empty_v<F> || std::is_pointer_v<F>))
  Action(F function) : Action(Unowned(function)) {}
  template <std::invocable<Args...> F>
  Action(OwnedFunction<F> owned)
      : mOwner(std::move(owned.owner)),
        mHasOwner(owned.hasOwner),
        mFunction(std::make_shared<Function>(std::move(owned.function))) {}
  template <std::invocable<Args...> F>
  Action(Ref<Object> owner, F function) : Action(OwnedFunction<F>{std::move(owner), true, std::move(function)}) {}
  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  Action(T* owner, Method method) : Action(Ref<Object>(owner), std::bind_front(method, owner)) {}

  explicit operator bool() const { return mFunction && (!mHasOwner || mOwner); }
  bool BelongsTo(const Object* owner) const { return mHasOwner && mOwner.get() == owner; }
  void operator()(Args... args) const {
    if (!*this) return;
    const auto keep = mFunction;
    (*keep)(std::forward<Args>(args)...);
  }

 private:
  using Function = std::function<void(Args...)>;

  Ref<Object> mOwner;
  bool mHasOwner = false;
  std::shared_ptr<Function> mFunction;
};

/// Any number of callbacks, run in the order added. Listeners may come and go while it runs.
template <class... Args>
class Event {
 public:
  void Add(Action<Args...> listener) {
    std::erase_if(mListeners, [](const auto& other) { return !other; });
    mListeners.push_back(std::move(listener));
  }
  void Remove(const Object* owner) {
    std::erase_if(mListeners, [owner](const auto& listener) { return listener.BelongsTo(owner); });
  }
  void Clear() { mListeners.clear(); }
  void operator()(Args... args) const {
    for (const auto& listener : std::vector(mListeners)) listener(args...);
  }

 private:
  std::vector<Action<Args...>> mListeners;
};

void ReportFault(const std::exception& fault, const Object* source);

/// The boundary between engine and game: a fault in `callback` is logged as an error and the frame goes on.
template <class F>
void CatchFaults(const Object* source, F&& callback) {
  try {
    callback();
  } catch (const std::exception& fault) {
    ReportFault(fault, source);
  }
}

}  // namespace pomble
