/*
 * Handles drops on the slots of the Current deck and saves that deck when the panel closes. A drop
 * changes only the local deck and redraws the list and the slots; the server hears of it once,
 * from SaveAndClose. Slots count from 1 and the deck's entries from 0, hence the shift by one at
 * each access.
 */
#include "game/core/ScenarioManager.h"
#include "game/data/Data_Item.h"
#include "game/lobby/LobbyUnlocks.h"
#include "game/lobby/SceneLobby.h"
#include "game/net/APIConnecter.h"
#include "game/state/UserItemData.h"
#include "game/state/UserMiracleDeckData.h"
#include "game/totem/Feedback.h"
#include "game/totem/shaman/DialogShaman.h"
#include "game/totem/shaman/ItemShopCursor.h"
#include "game/totem/shaman/ItemSlot.h"
#include "game/ui/ModuleLoading.h"

namespace pomble {
namespace {

constexpr int kTextSlotLocked = 552;
constexpr int kTutorialSlot = 2;
constexpr Vec2 kSlotsHidden{0, -300};

Shared<UserMiracleDeckData> CurrentDeck() { return UserMiracleDeckData::GetData(DeckType::Current); }

/// Item 0 empties the slot.
void Equip(int slotIdx, int itemID) {
  CurrentDeck()->SetItemData(slotIdx - 1, itemID == 0 ? UserItemData::Empty() : UserItemData::GetData(itemID));
}

}  // namespace

void DialogShaman::UpdateSlotInfo() {
  for (int i = 0; i < std::ssize(slotList); ++i) slotList[i]->UpdateInfo(CurrentDeck()->itemDataList.at(i), i + 1);
}

void DialogShaman::ShowSlotGroup(float time) {
  itemSlotGroup->SetActive(true);
  // A fade-out still under way would otherwise finish later and switch the group off again.
  Tween::KillAll(itemSlotGroup);
  Feedback::SlideY(itemSlotGroup, kSlotsHidden, 0, time).SetEase(Ease::OutCubic);
  Tween::Fade(itemSlotGroup, 1, time).SetEase(Ease::OutCubic);
}

void DialogShaman::HideSlotGroup(float time) {
  Tween::KillAll(itemSlotGroup);
  Tween::KillAll(itemSlotGroup->node());
  Tween::AnchorPos(itemSlotGroup, kSlotsHidden, time).SetEase(Ease::OutCubic);
  Tween::Fade(itemSlotGroup, 0, time).SetEase(Ease::OutCubic).OnComplete(Guarded([this] {
    itemSlotGroup->SetActive(false);
  }));
}

void DialogShaman::OnClickSlot(const Shared<Data_Item>& item) {
  if (IsPastTutorial()) MoveToItem(item);
}

bool DialogShaman::AcceptTutorialDrop(const Data_Item& item, int endIdx) {
  // Only kTutorialItemID on an empty slot 2 passes. The slot number is tested before the lookup,
  // so an end of 0 never reaches at(), which would throw.
  if (item.ItemID != kTutorialItemID || endIdx != kTutorialSlot || !slotList.at(endIdx - 1)->isEmpty()) {
    ScenarioManager::instance()->SetDim().SetEvent();
    return false;
  }
  return true;
}

void DialogShaman::OnDropCursor(Shared<Data_Item> item, int startIdx, int endIdx) {
  if (!IsPastTutorial() && !AcceptTutorialDrop(*item, endIdx)) return;
  // This covers a miracle put back on its own slot as well as one from the list dropped on no
  // slot, where both are 0.
  if (startIdx == endIdx) return;
  if (endIdx > 0 && slotList.at(endIdx - 1)->IsLock()) return Feedback::Refuse(kTextSlotLocked);

  // What was in the slot takes the dragged one's place, or leaves the deck if that came from the list.
  const int displaced = (*CurrentDeck())[endIdx - 1];
  // If 7 is dragged from slot 2 onto 9 in slot 4, the pairs are (2, 9) and (4, 7). From the list
  // only (4, 7) is written, as 0 is no slot. The displaced item is read beforehand because the
  // writes would overwrite it.
  for (const auto& [slotIdx, itemID] : {std::pair(startIdx, displaced), {endIdx, item->ItemID}}) {
    if (slotIdx == 0) continue;
    Equip(slotIdx, itemID);
    slotList.at(slotIdx - 1)->SelectEffect();
  }
  Feedback::Sound(endIdx > 0 ? SFXType::MiracleEquip : SFXType::UIBtnDisable1);
  UpdateItemInfo();
  UpdateSlotInfo();
  if (!IsPastTutorial()) SceneLobby::instance->CheckMainScenario();
}

void DialogShaman::BackPress() {
  // The back key may come in the middle of a drag.
  itemShopCursor->Hide();
  // If there is something to save, the rest of the panel waits for the reply, while the slots
  // leave at once.
  SaveAndClose();
  HideSlotGroup(0.2f);
  Feedback::Sound(SFXType::UIBtn);
}

void DialogShaman::SaveAndClose() {
  if (CurrentDeck()->Compare(UserMiracleDeckData::GetData(DeckType::Me))) return AppearEffect(false);
  const auto onSaved = Guarded([this] {
    UserMiracleDeckData::SetData(CurrentDeck());
    AppearEffect(false);
  });
  APIConnecter::EquipMiracle(CurrentDeck(), WhileBusy(onSaved));
}

}  // namespace pomble
