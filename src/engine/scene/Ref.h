#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>

namespace pomble {

template <class T>
class Ref;

/// Anything that a Ref can point at and a callback can belong to. Nodes and components are objects; so can a plain
/// class be, whose handles then empty when its destructor runs.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  bool isDestroyed() const { return !mLife->isAlive; }
  /// Unique, and rising in order of construction.
  uint64_t objectId() const { return mLife->id; }

 protected:
  void MarkDestroyed() { mLife->isAlive = false; }

 private:
  template <class T>
  friend class Ref;

  struct Life {
    uint64_t id;
    bool isAlive = true;
  };
  std::shared_ptr<Life> mLife;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

/// A handle that does not own its target and reads as empty once that is destroyed. Following an empty one throws.
/// As a key of a map or set it sorts by its target's age, so the order is the same in every run.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : mTarget(target), mLife(target ? static_cast<const Object*>(target)->mLife : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : mTarget(other.get()), mLife(other.mLife) {}

  T* get() const { return mLife && mLife->isAlive ? mTarget : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = get();
    if (!target) ThrowEmptyRef(typeid(T*));
    return target;
  }
  /// The target as a `U`, or empty if it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(get());
  }

  uint64_t id() const { return mLife ? mLife->id : 0; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator<(const Ref& other) const { return id() < other.id(); }

 private:
  template <class U>
  friend class Ref;

  T* mTarget = nullptr;
  std::shared_ptr<const Object::Life> mLife;
};

}  // namespace pomble

template <class T>
struct std::hash<pomble::Ref<T>> {
  size_t operator()(const pomble::Ref<T>& ref) const { return ref.id(); }
};
