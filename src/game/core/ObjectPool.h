#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/io/Log.h"

namespace pomble {

/// Recycles plain records; the one returned last is handed out first, as it was left.
template <class T>
class ObjectPool {
 public:
  using InitAction = std::function<void(T&)>;

  /// `initAction` runs on every new record.
  void Load(int count, InitAction initAction = {}) {
    mInitAction = std::move(initAction);
    mStack.clear();
    Add(count);
  }
  void Add(int count) {
    for (int i = 0; i < count; ++i) {
      mStack.push_back(std::make_shared<T>());
      if (mInitAction) mInitAction(*mStack.back());
    }
  }
  std::shared_ptr<T> Request() {
    if (mStack.empty()) Add(1);
    auto item = std::move(mStack.back());
    mStack.pop_back();
    return item;
  }
  void Return(std::shared_ptr<T> item) { mStack.push_back(std::move(item)); }
  /// How many are waiting.
  int Count() const { return static_cast<int>(mStack.size()); }
  void Dispose() { mStack = {}; }

 private:
  std::vector<std::shared_ptr<T>> mStack;
  InitAction mInitAction;
};

/// A pool of plain records with hooks for getting and releasing, which counts what it has made.
template <class T>
class SObjectPool {
 public:
  using Hook = std::function<void(T&)>;

  SObjectPool(Hook onGet, Hook onRelease) : mOnGet(std::move(onGet)), mOnRelease(std::move(onRelease)) {}

  int countAll() const { return mCountAll; }
  int countInactive() const { return static_cast<int>(mStack.size()); }
  int countActive() const { return countAll() - countInactive(); }

  std::shared_ptr<T> Get() {
    if (mStack.empty()) {
      mStack.push_back(std::make_shared<T>());
      ++mCountAll;
    }
    auto element = std::move(mStack.back());
    mStack.pop_back();
    if (mOnGet) mOnGet(*element);
    return element;
  }
  void Release(std::shared_ptr<T> element) {
    if (!mStack.empty() && mStack.back() == element) {
      Log::Error("Internal error. Trying to destroy object that is already released to pool.");
      return;
    }
    if (mOnRelease) mOnRelease(*element);
    mStack.push_back(std::move(element));
  }

 private:
  std::vector<std::shared_ptr<T>> mStack;
  Hook mOnGet;
  Hook mOnRelease;
  int mCountAll = 0;
};

/// Lends out empty lists that keep their capacity.
template <class T>
class SListPool {
 public:
  using List = std::vector<T>;

  static std::shared_ptr<List> Get() { return mPool.Get(); }
  static void Release(std::shared_ptr<List> list) { mPool.Release(std::move(list)); }

 private:
  static inline SObjectPool<List> mPool{nullptr, [](List& list) { list.clear(); }};
};

}  // namespace pomble
