#pragma once

#include <map>

#include "engine/Prelude.h"
#include "game/battle/EffectItem.h"
#include "game/core/VestaObjectPool.h"

namespace pomble {

class UnitFighter;

/// Shows the battle's effects, each kind from its own pool of copies of a layout under Prefabs/Effect.
class EffectManager : public Component {
 public:
  static inline Ref<EffectManager> instance;

  /// Empty for the types that have no layout.
  static std::string PathOf(EffectType type);

  void Load();

  static Ref<EffectItem> ShowEffect(EffectType type, Vec2 pos, Vec2 scale = {1, 1}, float rot = 0);
  /// These three keep the scale and rotation that the copy last had.
  static void ShowDirt(Vec2 pos);
  static void ShowHit(Vec2 pos);
  static void ShowBroken(Vec2 pos);
  static void ShowDefend(Vec2 pos);
  static void ShowWeaponTrail(const UnitFighter& unit);
  /// Scatters the shards of a picture.
  static void ShowBrokenWeapon(Vec2 pos, float rot, Sprite image, bool isVertical);
  /// Puts a mark on a fighter; the caller lets it go with HideParticle.
  static Ref<EffectItem> ShowBuff(UnitFighter& unit, EffectType effectType);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  static Ref<EffectItem> Take(EffectType type);
  static void ShowAt(EffectType type, Vec2 pos);
  void ReturnItem(EffectItem& item);

  Ref<Node> trnParent;
  std::map<EffectType, VestaObjectPool<EffectItem>> mPoolDic;
};

}  // namespace pomble
