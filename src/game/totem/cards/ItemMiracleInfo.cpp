/*
 * Shows a deck's miracles in a row of slots and passes a tap on a slot to the caller's callback.
 * The row hands each slot its record or null, and the slot keeps the record for the tap.
 */
#include "game/totem/cards/ItemMiracleInfo.h"

#include "game/core/ResourceCommon.h"
#include "game/data/Data_Item.h"
#include "game/state/UserItemData.h"

namespace pomble {

POMBLE_COMPONENT(ItemMiracleSlot);
POMBLE_COMPONENT(ItemMiracleInfo);

void ItemMiracleSlot::Bind(Binder& bind) {
  BIND(goIcon, imgIcon, txtLevel);
  Ref<Button> button;
  bind.Self(button);
  button->onClick = Guarded([this] {
    if (itemData) OnClickCallback(itemData);
  });
}

bool ItemMiracleSlot::isEmpty() const { return !itemData || itemData->ItemID == 0; }

void ItemMiracleSlot::SetData(Shared<UserItemData> item, MiracleAction callback) {
  itemData = std::move(item);
  OnClickCallback = std::move(callback);
  goIcon->SetActive(!isEmpty());
  // The record may be null here, so nothing below may run for an empty place.
  if (isEmpty()) return;
  txtLevel->SetText(Format("LV.{0:D}", itemData->Level));
  imgIcon->sprite = ResourceCommon::GetItemIconImage(itemData->data()->IconIndex);
}

void ItemMiracleInfo::SetData(std::span<const Shared<UserItemData>> itemDeck, const MiracleAction& callback) {
  for (size_t i = 0; i < miracleSlotList.size(); ++i) {
    // With 3 records and 5 slots, slots 3 and 4 get null and turn empty instead of keeping an
    // earlier deck's miracles.
    miracleSlotList[i]->SetData(i < itemDeck.size() ? itemDeck[i] : nullptr, callback);
  }
}

}  // namespace pomble
