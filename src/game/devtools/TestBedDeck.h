#pragma once

#include "engine/Prelude.h"
#include "game/data/Data_Item.h"
#include "game/state/UserItemData.h"
#include "game/ui/SUILoopScroll.h"

namespace pomble {

class InputField;

/// Shows one slot of the miracle deck.
class TestBedUserSlot : public Component {
 public:
  static void ShowDeck(const std::vector<Ref<TestBedUserSlot>>& slots);
  void Show(const UserItemData& data);

 private:
  void Bind(Binder& bind) override { BIND(img, txtLevel); }

  Ref<Image> img;
  Ref<Text> txtLevel;
};

/// A row of the item table, which can be put into the deck at a typed level.
class TestBedCellSlotItem : public Component, public ISUIScrollItem<Shared<Data_Item>> {
 public:
  static inline Action<> OnSelectCallback;
  static inline Action<> OnLevelChangeCallback;

  void DisplayItem(const Shared<Data_Item>& row) override;

 private:
  void Bind(Binder& bind) override;
  void ToggleSelect();
  void ChangeInput(const std::string& text);
  void ShowLevel(int level);

  Ref<Image> imgItem;
  Ref<Text> txtName, txtSelect;
  Ref<InputField> input;
  Shared<Data_Item> mData;
  int mLevel = 1;
};

/// Edits the miracle deck, and stores it when it closes.
class TestBedPanelItemSlot : public Component {
 public:
  /// A stored deck that cannot be read leaves the deck empty.
  static void LoadDeck();
  void Show();

  Action<> OnHide;

 private:
  void Bind(Binder& bind) override;
  void UpdateSlot() { TestBedUserSlot::ShowDeck(slotItemList); }
  void OnClickSlot(int index);
  void Hide();

  Ref<SUILoopScroll> scrollView;
  std::vector<Ref<TestBedUserSlot>> slotItemList;
};

}  // namespace pomble
