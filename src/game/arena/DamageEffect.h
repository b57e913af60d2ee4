#pragma once

#include "engine/Prelude.h"
#include "game/arena/UIEffect_Damage.h"
#include "game/core/VestaObjectPool.h"

namespace pomble {

/// The battle's floating numbers. None is shown once the fight has ended, or in a scene without this component.
class DamageEffect : public Component {
 public:
  static inline Ref<DamageEffect> instance;

  /// At a point of the world.
  static void Show(Vec2 pos, int damage, DamageType type);
  static void Show(Vec2 pos, std::string damage, DamageType type);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void Return(UIEffect_Damage& number);

  Ref<UIEffect_Damage> effect;
  VestaObjectPool<UIEffect_Damage> mDamagePool;
  /// Those on screen, which a new number keeps clear of.
  std::vector<Ref<UIEffect_Damage>> mShown;
};

}  // namespace pomble
