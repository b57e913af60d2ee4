#pragma once

#include "engine/Prelude.h"
#include "game/ui/SUIPanel.h"
#include "model/Enums.h"
#include "model/Shared.h"

namespace pomble {

class ItemShopCursor;
class ItemShopDetail;
class ItemSlot;
class SUILoopScroll;
struct Data_Item;

/// The shaman's shop, where miracles are bought and upgraded, and below it the miracle deck. All edits go to the
/// Current deck, and closing saves that if it differs. The lobby and the PvP scene each include Panel/DialogShaman,
/// and give it a backdrop through OnShowCallback.
class DialogShaman : public SUIPanel {
 public:
  /// After every purchase or upgrade, for the scene's currency bar.
  static inline Action<> OnUpgradeItemCallback;

  void UpdateInfo() override;
  void ShowInfo() override;
  void BackPress() override;
  /// Selects a miracle and scrolls to it; nothing is ignored.
  void MoveToItem(const Shared<Data_Item>& item);

  const Shared<Data_Item>& selectedItemData() const { return mSelectedItemData; }
  void OnClickItem(const Shared<Data_Item>& item);
  void OnClickSlot(const Shared<Data_Item>& item);

  Ref<Node> rtBtnBack;
  Ref<SUILoopScroll> scrollShop;
  Ref<ItemShopCursor> itemShopCursor;
  /// How things slide in.
  Curve curve;

 private:
  /// The miracle that the tutorial has the player buy and equip.
  static constexpr int kTutorialItemID = 1;

  void Bind(Binder& bind) override;
  void OnEnable() override { AppearEffect(true); }
  void AppearEffect(bool isShow);
  Routine CoAppear();
  Routine CoDisappear();

  // The shop.
  void ChangeFilter(ItemCategory category, const Shared<Data_Item>& target = nullptr);
  void ShowTabs();
  void UpdateItemInfo();
  void OnUpgraded(int itemID);

  // The deck.
  void UpdateSlotInfo();
  void ShowSlotGroup(float time);
  void HideSlotGroup(float time);
  void OnDropCursor(Shared<Data_Item> item, int startIdx, int endIdx);
  bool AcceptTutorialDrop(const Data_Item& item, int endIdx);
  void SaveAndClose();

  Ref<Text> txtTitle;
  Ref<Image> imgCategory;
  /// By ItemCategory, from Weapon.
  std::vector<Ref<Image>> imgFilterList;
  Ref<ItemShopDetail> detail;
  Ref<Node> rtShaman, rtShopGroup;
  Ref<CanvasGroup> itemSlotGroup;
  std::vector<Ref<ItemSlot>> slotList;
  Shared<Data_Item> mSelectedItemData;
  ItemCategory mCurFilterType = ItemCategory::None;
  RoutineHandle showEffect;
};

}  // namespace pomble
