/*
 * Fills the merge picker's grid with the totems that UserTotemData lists for merging.
 */
#include "game/totem/smith/ItemTotemMergeInven.h"

#include "game/state/UserTotemData.h"

namespace pomble {

POMBLE_COMPONENT(ItemTotemMergeInven);

SharedList<UserTotemData> ItemTotemMergeInven::ListTotems(TotemType type) const {
  return UserTotemData::GetTotemListForMerge(type, 0);
}

}  // namespace pomble
