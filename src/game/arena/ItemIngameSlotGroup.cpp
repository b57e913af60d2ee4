/*
 * Passes hover events to two static callbacks, which ItemIngameSlot replaces on each usable press.
 */
#include "game/arena/ItemIngameSlotGroup.h"

namespace pomble {

POMBLE_COMPONENT(ItemIngameSlotGroup);

void ItemIngameSlotGroup::OnPointerEnter(const PointerEvent&) { OnPointerEnterCallback(); }
void ItemIngameSlotGroup::OnPointerExit(const PointerEvent&) { OnPointerExitCallback(); }

}  // namespace pomble
