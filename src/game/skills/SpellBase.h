#pragma once

#include <string_view>
#include <vector>

#include "engine/Prelude.h"
#include "game/data/Data_TotemSet.h"
#include "game/state/UserItemData.h"
#include "model/Enums.h"
#include "model/Shared.h"

namespace pomble {

class UnitFighter;
struct InDataBuff;

/// Each is the id of the item that casts it.
enum class SpellType {
  Lightning = 19,
  WaterDrop,
  HealLight,
  OddClock,
  Mirror = 24,
  Revive,
  Swamp,
  BanItem,
  Frozen,
  Teleport
};

/// A miracle that takes effect where it was dropped: one routine, after which it goes back to its pool.
class SpellBase : public Component {
 public:
  /// The layout of the spell that the item of that id casts; empty if it casts none.
  static std::string_view PrefabOf(int itemID);

  /// `data->isPlayer` says which side cast it.
  void Show(const Shared<UserItemData>& data, Vec2 pos);
  /// Breaks off a running spell, and gives it back to its pool.
  virtual void ForceStop();

  Shared<UserItemData> itemData;
  Vec2 position;

 protected:
  /// Where spells stand.
  static constexpr float kGroundY = -1.47f;

  virtual Routine Process() = 0;

  /// The strength and duration of the item at its level.
  float value() const;
  float duration() const;
  /// The item's buff.
  Shared<InDataBuff> MakeBuff(const Ref<UnitFighter>& sender, float value, float duration) const;
  /// The fighter whom the caster backs.
  Ref<UnitFighter> ownFighter() const;
  /// The caster's totem sets that have that effect.
  std::vector<Shared<Data_TotemSet>> TotemSets(TotemSetEffect effect) const;
  Shared<Data_TotemSet> LastTotemSet(TotemSetEffect effect) const;

  /// Blurs the arena, and keeps others from changing that until some spell calls BlurOff.
  static void BlurOn(float fadeTime = 0);
  static void BlurOff(float fadeTime = 0.3f);

 private:
  Routine CoRun();
};

}  // namespace pomble
