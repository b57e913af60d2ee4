/*
 * Fills one entry of the filtered list: the set goes to the totem slot, while the badge beside it
 * follows from the grade alone.
 */
#include "game/collection/totems/CellFilteredTotemCollection.h"

#include "game/collection/CollectionResources.h"

namespace pomble {

POMBLE_COMPONENT(CellFilteredTotemCollection);

void CellFilteredTotemCollection::DisplayItem(const ViewDataSetTotemCollection& set) {
  totemSlot->Set(set);
  totemIcon->sprite = CollectionResources::TotemIcon(set.Grade);
  totemIcon->color = CollectionResources::totemIconColors.at(set.Grade);
}

}  // namespace pomble
