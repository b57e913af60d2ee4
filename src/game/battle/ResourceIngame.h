#pragma once

#include <map>
#include <string_view>

#include "engine/Prelude.h"
#include "game/core/VestaObjectPool.h"
#include "model/Enums.h"

namespace pomble {

class SpellBase;

/// The battle scene's pools of items, bars, balloons, shards, projectiles, spells and crowd members, so that a fight
/// makes almost no objects after loading. What is handed out is inactive, and the caller places and shows it.
///
/// A pooled class names its layout in a constant `kPrefab`, and is the tag of that layout's root.
class ResourceIngame : public Component {
 public:
  static inline Ref<ResourceIngame> instance;

  /// Makes the first copies.
  void Load();

  /// `Get<UnitFireball>()`. It lies at the origin of the world, or wherever it was last used.
  template <class T>
  static Ref<T> Get() {
    return instance->Take(T::kPrefab).template As<T>();
  }
  /// The same, moved to the origin of `trnParent` at scale 1.
  template <class T>
  static Ref<T> Get(const Ref<Node>& trnParent) {
    return instance->Take(T::kPrefab, trnParent).template As<T>();
  }
  /// Deactivates anything that these pools handed out, and keeps it for the next request.
  static void Return(Component& item);

  /// The spell for the miracle item of that id; empty if it is no spell.
  static Ref<SpellBase> GetSpell(int itemID);

  Ref<Node> trnCrowdParent;
  Ref<Node> trnCrowdTalkBoxParent;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  VestaObjectPool<Component>& Pool(std::string_view prefab, int count = 1);
  Ref<Component> Take(std::string_view prefab);
  Ref<Component> Take(std::string_view prefab, const Ref<Node>& trnParent);

  std::map<std::string_view, VestaObjectPool<Component>> mPools;
  /// The pool of everything that is out.
  std::map<Ref<Component>, VestaObjectPool<Component>*> mLent;
};

}  // namespace pomble
