#pragma once

#include "engine/Prelude.h"
#include "game/core/VestaObjectPool.h"
#include "model/Enums.h"

namespace pomble {

/// One reward icon that bursts out in any direction and then homes in on a counter.
class UIEffect_ResourceGain : public Component {
 public:
  void Show(RewardType type, Vec2 startPos, Vec2 targetPos);

  Action<UIEffect_ResourceGain&> impactAction;

 private:
  void Bind(Binder& bind) override { bind.Self(image); }
  Routine CoFly(RewardType type, Vec2 targetPos);
  void Impact(RewardType type);

  Ref<Image> image;
  RoutineHandle mFlight;
};

/// Sends reward icons flying to the status bar. A scene gets one from the kit's `<GainEffect/>`.
class ResourceGainEffect : public Component {
 public:
  static inline Ref<ResourceGainEffect> instance;
  /// Raised as each icon lands; the scene's status bar listens and lets its counter catch up.
  static inline Event<RewardType> onLanded;

  /// Between world positions. Both do nothing in a scene without the component.
  static void Show(Vec2 startPos, Vec2 targetPos, RewardType type, int value);
  /// Between canvas points.
  static void Show2(Vec2 startPos, Vec2 targetPos, RewardType type, int value);
  static int IconCount(RewardType type, int value);

 private:
  void Bind(Binder& bind) override { BIND(effect); }
  void OnCreate() override;
  Routine CoLaunch(Vec2 startPos, Vec2 targetPos, RewardType type, int count);
  void Out(UIEffect_ResourceGain& item);

  Ref<UIEffect_ResourceGain> effect;
  VestaObjectPool<UIEffect_ResourceGain> mEffectPool;
};

}  // namespace pomble
