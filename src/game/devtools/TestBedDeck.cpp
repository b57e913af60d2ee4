/*
 * Lets a tester fill the item deck, set item levels and keep both between sessions. The cells, the
 * slots and the panel share the one deck behind Deck, in which item 0 marks an empty slot, and
 * they change it through Equip. A cell reports its changes through two static callbacks, which the
 * panel's Show points at UpdateSlot. Hide saves IDs and levels as two lists matched by position,
 * and LoadDeck puts them back.
 */
#include "game/devtools/TestBedDeck.h"

#include "engine/io/KeyValueStore.h"
#include "engine/layout/Values.h"
#include "engine/widget/InputField.h"
#include "game/core/ResourceCommon.h"
#include "game/data/Data_ItemLevel.h"
#include "game/state/UserMiracleDeckData.h"
#include "game/ui/ModuleText.h"
#include "model/Numbers.h"

namespace pomble {
namespace {

constexpr int kSlots = UserMiracleDeckData::kSlots;
constexpr std::string_view kItemsKey = "SlotList";
constexpr std::string_view kLevelsKey = "SlotLevelList";

UserMiracleDeckData& Deck() { return *UserMiracleDeckData::GetData(DeckType::Me); }

/// Item 0 finds the first empty slot.
std::optional<int> SlotOf(int itemID) {
  for (int slot = 0; slot < kSlots; ++slot) {
    if (Deck().itemDataList[slot]->ItemID == itemID) return slot;
  }
  return std::nullopt;
}

void Equip(int slot, int itemID, int level) {
  Deck().SetItemData(slot, itemID, level);
  // Emptying a slot passes item 0, for which no item record is written.
  if (itemID != 0) UserItemData::SetData(UserItemRecord{itemID, level});
}

std::vector<int> StoredList(std::string_view key) {
  const std::string text = Settings().GetString(key);
  std::vector<int> numbers;
  for (const std::string_view word : SplitWords(text, ',')) numbers.push_back(ParseNumber<int>(word).value_or(-1));
  // One unreadable or negative number, or a wrong count, discards the whole list in favour of
  // zeros. The size is tested first because `min` of an empty range is undefined.
  const bool isSound = numbers.size() == kSlots && std::ranges::min(numbers) >= 0;
  return isSound ? numbers : std::vector<int>(kSlots);
}

void StoreList(std::string_view key, int UserItemRecord::* field) {
  std::vector<int> numbers;
  // Prefix `*` binds tighter than `.*`, so this reads the chosen field of the item pointed to.
  for (const auto& item : Deck().itemDataList) numbers.push_back(*item.*field);
  Settings().SetString(key, fmt::format("{}", fmt::join(numbers, ",")));
}

// With a maximum of 10, 25 becomes 10 and -3 becomes 1. The lower bound is applied last, so the
// result is at least 1 even if the maximum is 0.
int ValidLevel(int itemID, int level) { return std::max(1, std::min(level, Data_ItemLevel::GetMaxLevel(itemID))); }

}  // namespace

POMBLE_COMPONENT(TestBedUserSlot);

void TestBedUserSlot::ShowDeck(const std::vector<Ref<TestBedUserSlot>>& slots) {
  for (size_t i = 0; i < slots.size(); ++i) slots[i]->Show(*Deck().itemDataList.at(i));
}

void TestBedUserSlot::Show(const UserItemData& data) {
  const auto item = data.data();
  img->sprite = item ? ResourceCommon::GetItemIconImage(item->IconIndex) : Sprite();
  txtLevel->SetText(item ? fmt::format("Lv.{}", data.Level) : "");
}

POMBLE_COMPONENT(TestBedCellSlotItem);

void TestBedCellSlotItem::Bind(Binder& bind) {
  BIND(imgItem, txtName, txtSelect, input);
  bind.Click("btnSelect", {this, &TestBedCellSlotItem::ToggleSelect});
  input->onEndEdit = {this, &TestBedCellSlotItem::ChangeInput};
}

void TestBedCellSlotItem::DisplayItem(const Shared<Data_Item>& row) {
  mData = row;
  const auto slot = SlotOf(row->ItemID);
  txtName->SetText(fmt::format("{}(ID:{})", ModuleText::Get(row->name()), row->ItemID));
  txtSelect->SetText(slot ? "해제" : "선택");
  imgItem->sprite = ResourceCommon::GetItemIconImage(row->IconIndex);
  // An item outside the deck shows level 1, so taking one off also resets its level in the cell.
  ShowLevel(slot ? Deck().itemDataList[*slot]->Level : 1);
}

void TestBedCellSlotItem::ShowLevel(int level) {
  mLevel = level;
  input->SetText(std::to_string(level));
}

void TestBedCellSlotItem::ToggleSelect() {
  // An item in the deck is taken off, any other goes into the first empty slot. With a full deck
  // neither branch runs and the deck stays as it is.
  if (const auto held = SlotOf(mData->ItemID)) {
    Equip(*held, 0, 0);
  } else if (const auto free = SlotOf(0)) {
    Equip(*free, mData->ItemID, mLevel);
  }
  DisplayItem(mData);
  OnSelectCallback();
}

void TestBedCellSlotItem::ChangeInput(const std::string& text) {
  // The corrected level is written back into the field; text that is no number becomes 1.
  ShowLevel(ValidLevel(mData->ItemID, ParseNumber<int>(text).value_or(1)));
  const auto slot = SlotOf(mData->ItemID);
  // Without a slot the level stays in the cell alone, where ToggleSelect picks it up.
  if (!slot) return;
  Equip(*slot, mData->ItemID, mLevel);
  OnLevelChangeCallback();
}

POMBLE_COMPONENT(TestBedPanelItemSlot);

void TestBedPanelItemSlot::LoadDeck() {
  const auto items = StoredList(kItemsKey);
  const auto levels = StoredList(kLevelsKey);
  for (int slot = 0; slot < kSlots; ++slot) {
    // An ID without item data leaves its slot untouched. If only the level list was discarded, its
    // zeros become level 1 and the items still load.
    if (Data_Item::GetData(items[slot])) Equip(slot, items[slot], ValidLevel(items[slot], levels[slot]));
  }
}

void TestBedPanelItemSlot::Bind(Binder& bind) {
  BIND(scrollView, slotItemList);
  bind.Click("btnDone", {this, &TestBedPanelItemSlot::Hide});
  for (int i = 0; i < std::ssize(slotItemList); ++i) {
    slotItemList[i]->node().Get<Button>()->onClick = Guarded([this, i] { OnClickSlot(i); });
  }
}

void TestBedPanelItemSlot::Show() {
  SetActive(true);
  scrollView->SetData(Data_Item::GetAll());
  scrollView->UpdateAll();
  TestBedCellSlotItem::OnSelectCallback =
      TestBedCellSlotItem::OnLevelChangeCallback = {this, &TestBedPanelItemSlot::UpdateSlot};
  UpdateSlot();
}

void TestBedPanelItemSlot::OnClickSlot(int index) {
  Equip(index, 0, 0);
  UpdateSlot();
  // The cells take their label and level from the deck, so they need redrawing once a slot is
  // emptied.
  scrollView->UpdateAll();
}

void TestBedPanelItemSlot::Hide() {
  // The deck is saved only here, so changes made since the panel opened are not stored until it is
  // hidden this way.
  StoreList(kItemsKey, &UserItemRecord::ItemID);
  StoreList(kLevelsKey, &UserItemRecord::Level);
  SetActive(false);
  OnHide();
}

}  // namespace pomble
