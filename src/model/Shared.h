#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace pomble {

/// A shared pointer that throws std::logic_error when an empty one is followed. Table rows and player records are
/// replaced under their readers, and a lookup may find nothing; neither may bring the process down.
template <class T>
class Shared {
 public:
  Shared() = default;
  Shared(std::nullptr_t) {}
  Shared(std::shared_ptr<T> pointer) : pointer_(std::move(pointer)) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Shared(const Shared<U>& other) : pointer_(other.pointer()) {}

  T& operator*() const {
    if (!pointer_) throw std::logic_error("An empty Shared was followed");
    return *pointer_;
  }
  T* operator->() const { return &**this; }
  T* get() const { return pointer_.get(); }
  const std::shared_ptr<T>& pointer() const { return pointer_; }
  void reset() { pointer_.reset(); }

  explicit operator bool() const { return pointer_ != nullptr; }
  bool operator==(const Shared&) const = default;

 private:
  std::shared_ptr<T> pointer_;
};

template <class T>
using SharedList = std::vector<Shared<T>>;

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace pomble
