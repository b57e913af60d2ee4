#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Prelude.h"

namespace pomble {

/// Recycles scene objects whose root has a `T`; the one returned last is handed out first. It neither activates nor
/// destroys them, and passes over those that have died with their scene.
template <class T>
class VestaObjectPool {
 public:
  using InitAction = std::function<void(T&)>;

  /// The usual init action.
  static void Deactivate(T& item) { item.SetActive(false); }

  /// Fills the pool from a layout file. `initAction` runs on every new copy.
  void Load(std::string path, int count, InitAction initAction = {}) {
    if (!LayoutExists(path)) {
      Log::Warn("경로 '{0}'에 리소스가 있는지. 혹은 컴포넌트 타입 '{1}'가 붙여져 있는지, 확인해주세요!", path,
                typeid(T).name());
      return;
    }
    Fill([path](const Ref<Node>& parent) { return Instantiate<T>(path, parent); }, count, std::move(initAction));
  }
  /// Fills the pool with copies of an object in the scene.
  void Load(Ref<T> target, int count, InitAction initAction = {}) {
    Fill([target](const Ref<Node>& parent) { return Clone<T>(target, parent); }, count, std::move(initAction));
  }
  /// For the copies made from now on.
  void SetParent(Ref<Node> parent) { mParent = std::move(parent); }

  void Add(int count) {
    for (int i = 0; mMake && i < count; ++i) Create();
  }
  /// Empty if the pool is not loaded.
  Ref<T> Request() {
    if (!mMake) {
      Log::Warn("You must call Load() first.");
      return nullptr;
    }
    while (!mStack.empty() && !mStack.back()) mStack.pop_back();
    if (mStack.empty()) Create();
    Ref<T> item = std::move(mStack.back());
    mStack.pop_back();
    return item;
  }
  void Return(Ref<T> item) {
    if (!mIsDisposed) mStack.push_back(std::move(item));
  }
  bool Contains(const Ref<T>& item) const { return std::ranges::find(mStack, item) != mStack.end(); }
  /// How many are waiting.
  int Count() const { return static_cast<int>(mStack.size()); }

  /// Forgets the template and the waiting objects, which stay in their scene.
  void Clear() {
    mStack.clear();
    mMake = nullptr;
    mInitAction = nullptr;
  }
  /// Clears, and takes nothing back until it is loaded again.
  void Dispose() {
    Clear();
    mIsDisposed = true;
  }

 private:
  using Maker = std::function<Ref<T>(const Ref<Node>& parent)>;

  void Fill(Maker make, int count, InitAction initAction) {
    mStack.clear();
    mMake = std::move(make);
    mInitAction = std::move(initAction);
    mIsDisposed = false;
    Add(count);
  }
  void Create() {
    const Ref<T> item = mMake(mParent);
    if (mInitAction) mInitAction(*item);
    mStack.push_back(item);
  }

  std::vector<Ref<T>> mStack;
  Maker mMake;
  InitAction mInitAction;
  Ref<Node> mParent;
  bool mIsDisposed = false;
};

}  // namespace pomble
