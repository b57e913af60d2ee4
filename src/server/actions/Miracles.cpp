// The shaman's shop and the miracle deck.

#include "server/actions/Actions.h"

namespace pomble::server {

ResUpgradeItemData UpgradeItem(Player& player, const Request& request) {
  const auto row = Found(player.tables.item.Find(request.Int("itemid")));
  Require(row->ShopHide <= 0);
  UserItemRecord& item = EnsureRecord(player.items(), &UserItemRecord::ItemID, row->ItemID);
  // Price and required player level come from the row of the level to be reached: going from 4 to
  // 5 uses row 5. At the top level there is no such row, and the request is refused before
  // anything is paid.
  const auto next = Found(FindItemLevel(player.tables, item.ItemID, item.Level + 1));
  Require(player.user().Level >= next->OpenLevel);

  player.Pay(static_cast<RewardType>(next->PriceType), next->Price);
  ++item.Level;
  Increase(player.user().TotalMiracleLevelCount);
  ResUpgradeItemData reply;
  reply.item = item;
  return reply;
}

ResUserInfoData EquipMiracle(Player& player, const Request& request) {
  const std::vector<int> ids = request.RowIds("miracle");
  Require(ids.size() == UserMiracleDeckRecord::kSlots);
  for (int slot = 0; slot < UserMiracleDeckRecord::kSlots; ++slot) {
    // Zero empties the slot and needs no check. Any other miracle needs a record of its own and an
    // open slot: a SlotCount of 3 opens slots 0 to 2.
    if (ids[slot] != 0) {
      Require(slot < player.levelRow()->SlotCount && FindRecord(player.items(), &UserItemRecord::ItemID, ids[slot]));
    }
    player.miracleDeck().Set(slot, ids[slot]);
  }
  return {};
}

}  // namespace pomble::server
