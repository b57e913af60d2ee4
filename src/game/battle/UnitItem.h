#pragma once

#include "engine/Prelude.h"
#include "game/data/Data_Equip.h"
#include "game/data/Data_Item.h"
#include "game/state/UserItemData.h"
#include "model/Enums.h"
#include "model/Shared.h"

namespace pomble {

class FloorDetector;
class UnitFighter;

/// Food or a weapon that falls into the arena and lies there until a fighter touches it.
class UnitItem : public Component {
 public:
  static constexpr std::string_view kPrefab = "Prefabs/Item/UnitItem";

  /// For a miracle or a gift from the crowd.
  void SetData(const Shared<UserItemData>& data);
  /// For a weapon that was dropped or thrown; a `count` of 0 is a new one's.
  void SetData(const Data_Equip& weaponData, int count);
  /// Lets it fall from there; the caller gives it its velocity.
  void Show(Vec2 pos);
  /// Tosses it with the velocity `endPos - startPos`, spinning `rotate` degrees a second about a point `pivot` along
  /// it.
  void ShowThrow(Vec2 startPos, Vec2 endPos, float rotate, float pivot);
  /// Tosses it up from just above `pos`, to a random side. `height` is that of the point it is aimed at.
  void Toss(Vec2 pos, float height);
  void Out();

  bool isWeapon() const;

  Ref<FloorDetector> floorDetector;
  Ref<RigidBody> rigid;
  Ref<SpriteRenderer> sprRenderer;
  /// The pick-up trigger, which is off until the item has landed.
  Ref<Collider> col;
  Shared<Data_Item> itemData;
  /// The uses that a weapon has left.
  int remainCount = 0;

 private:
  void Bind(Binder& bind) override;
  void OnTriggerEnter(const Contact& contact) override;

  void Prepare(int itemID, int image);
  void Launch(Vec2 pos, float z, float spin, float pivot);
  float centerPivot() const;
  Shared<Data_ItemLevel> levelData() const;
  void OnDetectFloor(Node& other);
  void ItemEffect(UnitFighter& target);
  void Arm(UnitFighter& target);
  void Feed(UnitFighter& target);
  float TasteFor(const UnitFighter& target) const;

  /// May be empty for a dropped weapon.
  Shared<UserItemData> mUserItemData;
  /// The level 1 row of a weapon.
  Shared<Data_Equip> mEquip;
};

}  // namespace pomble
