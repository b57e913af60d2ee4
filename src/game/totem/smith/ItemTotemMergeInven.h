#pragma once

#include "game/totem/TotemGrid.h"

namespace pomble {

class ItemSmithTotemMerge;

/// The merge picker's list: the totems that are neither on the pole nor of the top grade.
class ItemTotemMergeInven : public TotemGrid {
 public:
  /// The panel whose selection the cells show and change.
  Ref<ItemSmithTotemMerge> owner;

 private:
  SharedList<UserTotemData> ListTotems(TotemType type) const override;
};

}  // namespace pomble
