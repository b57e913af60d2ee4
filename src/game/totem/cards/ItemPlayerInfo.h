#pragma once

#include "game/totem/cards/ItemMiracleInfo.h"

namespace pomble {

class CellStatusGroup;
class ItemTotemInfo;
struct UserMiracleDeckData;
struct UserTotemDeckData;

/// One side of a match: its miracles, its name, and either its totems or what they add. The template is `PlayerCard`.
class ItemPlayerInfo : public Component {
 public:
  /// With `isOnlyInfo` the name is left to the caller.
  void SetData(const Shared<UserTotemDeckData>& totemDeck, const Shared<UserMiracleDeckData>& itemDeck,
               const MiracleAction& onClickMiracle, bool isOnlyInfo = false);
  void OnClick_Toggle();

  Ref<Text> txtName;

 private:
  void Bind(Binder& bind) override;
  void ShowView();

  Ref<ItemTotemInfo> totemInfo;
  Ref<ItemMiracleInfo> miracleInfo;
  Ref<Node> goSimpleGroup, goDetailGroup;
  /// The sets, then attack, health, speed and resistances.
  std::vector<Ref<CellStatusGroup>> statusGroupList;
  bool mIsDetail = false;
};

}  // namespace pomble
