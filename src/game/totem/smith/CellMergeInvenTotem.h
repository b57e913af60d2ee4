#pragma once

#include "engine/Prelude.h"
#include "game/ui/SUILoopScroll.h"
#include "model/Shared.h"

namespace pomble {

class ItemSmithTotemMerge;
class TotemTile;
struct UserTotemData;

/// A totem in the merge picker: ticked if it is chosen, covered if its grade does not match those that are.
class CellMergeInvenTotem : public Component, public ISUIScrollItem<Shared<UserTotemData>> {
 public:
  void DisplayItem(const Shared<UserTotemData>& row) override;

 private:
  void Bind(Binder& bind) override;
  void OnClick();
  ItemSmithTotemMerge& panel() const;

  Ref<TotemTile> tile;
  Ref<Node> goCheck, goDisable, goNew;
  Shared<UserTotemData> mUserTotem;
};

}  // namespace pomble
