/*
 * Draws one animal's row: the shared group part takes name, tally and reward, and the slots take
 * the sets.
 */
#include "game/collection/totems/CellGroupTotemCollection.h"

#include "game/collection/totems/CollectionTotemSlot.h"

namespace pomble {

POMBLE_COMPONENT(CellGroupTotemCollection);

void CellGroupTotemCollection::Bind(Binder& bind) {
  CellGroupCollection::Bind(bind);
  BIND(totemSlots, imgAnimal);
}

void CellGroupTotemCollection::DisplayItem(const ViewDataGroupTotemCollection& animal) {
  mCategory = animal.Category;
  ShowGroup(animal.TotemGroupNameTextKey, animal.tally(), ViewDataTotemCollection::RewardAmount, animal.Rewarded());
  imgAnimal->sprite = Sprite::Get(Format("icons/set/{0}", animal.Category));
  // Slots stand for grades by position, from 1 up: an animal with only grades 1 and 3 leaves the
  // second slot hidden.
  for (int grade = 1; const auto& slot : totemSlots) {
    const auto* set = animal.FindSet(grade++);
    set ? slot->Set(*set) : slot->Hide();
  }
}

}  // namespace pomble
