/*
 * Runs the shop half of the panel: tabs, selection, tutorial steps and the slide in and out.
 * UpdateInfo brings the Current deck in line with Me before anything is drawn, then opens the
 * weapon tab. Taps, tabs and MoveToItem all set mSelectedItemData, and UpdateItemInfo redraws the
 * list and the detail page from it. A granted level arrives through OnUpgraded, which also
 * refreshes the slots and tells the scene.
 */
#include "game/totem/shaman/DialogShaman.h"

#include <algorithm>

#include "game/core/DialogScenario.h"
#include "game/core/PrefsHelper.h"
#include "game/core/ResourceLobby.h"
#include "game/core/ScenarioManager.h"
#include "game/data/ConfigData.h"
#include "game/data/ConfigItem.h"
#include "game/data/Data_Item.h"
#include "game/lobby/LobbyUnlocks.h"
#include "game/lobby/SceneLobby.h"
#include "game/state/UserItemData.h"
#include "game/state/UserMiracleDeckData.h"
#include "game/totem/Feedback.h"
#include "game/totem/shaman/ItemShopCursor.h"
#include "game/totem/shaman/ItemShopDetail.h"
#include "game/totem/shaman/ItemSlot.h"
#include "game/ui/ModuleText.h"
#include "game/ui/SUILoopScroll.h"

namespace pomble {
namespace {

/// At both ends of the list, so that every miracle can be scrolled to the middle.
constexpr int kBlankRows = 3;
constexpr Vec2 kOpenTabSize{140, 78};
constexpr Vec2 kClosedTabSize{100, 78};
constexpr Color kClosedTabColor{0.7f, 0.7f, 0.7f, 1};

constexpr float kInTime = 0.4f;
constexpr float kOutTime = 0.2f;
constexpr float kWhooshVolume = 0.5f;
// Each hidden place is where the entrance starts, and its y is where the exit ends.
constexpr Vec2 kBackButtonHidden{70, -80};
constexpr float kBackButtonY = 60;
constexpr Vec2 kShamanHidden{-73, -500};
constexpr Vec2 kShopHidden{0, -1000};
constexpr Vec2 kShopHiddenScale{0.5f, 1.5f};

// A type in neither set counts as a spell, so a new kind of weapon or food has to be entered in
// its set.
ItemCategory CategoryOf(ItemType type) {
  if (ConfigItem::itemWeaponSet.contains(type)) return ItemCategory::Weapon;
  return ConfigItem::itemFoodSet.contains(type) ? ItemCategory::Food : ItemCategory::Spell;
}

// Tab 0 maps to the value 1, so the order of imgFilterList must follow the enum.
ItemCategory CategoryOfTab(int index) { return static_cast<ItemCategory>(index + 1); }

void InsistOnWeapons() {
  ScenarioManager::instance()->SetEnd().SetBlock(false);
  DialogScenario::instance()->StartScenario(OtherScenarioType::CHECK_WEAPON,
                                            [] { ScenarioManager::instance()->SetDim().SetEvent(); });
}

}  // namespace

POMBLE_COMPONENT(DialogShaman);

void DialogShaman::Bind(Binder& bind) {
  BIND(scrollShop, itemShopCursor, txtTitle, imgCategory, imgFilterList, detail, rtShaman, rtShopGroup);
  BIND(itemSlotGroup, slotList);
  BIND_ATTRS(curve);
  rtBtnBack = bind.Click("btnBack", {this, &DialogShaman::BackPress})->node();
  for (int i = 0; i < std::ssize(imgFilterList); ++i) {
    // The index is captured by value because the handler runs long after the loop has ended.
    imgFilterList[i]->node().Get<Button>()->onClick = Guarded([this, i] {
      Feedback::Sound(SFXType::Touch);
      ChangeFilter(CategoryOfTab(i));
    });
  }
  detail->onUpgraded = {this, &DialogShaman::OnUpgraded};
  itemShopCursor->OnDropCallback = {this, &DialogShaman::OnDropCursor};
  itemShopCursor->OnDragCallback = [] {
    // Picking up a miracle ends the current tutorial overlay; AcceptTutorialDrop sets it up again
    // if the drop is refused.
    if (!IsPastTutorial()) ScenarioManager::instance()->SetEnd();
  };
}

void DialogShaman::UpdateInfo() {
  ConfigData::CloseNoti(PrefsType::NOTI_SHAMAN);
  UserMiracleDeckData::GetData(DeckType::Current)->CopyData(UserMiracleDeckData::GetData(DeckType::Me));
  ChangeFilter(ItemCategory::Weapon);
  ShowInfo();
  UpdateSlotInfo();

  if (!IsPastTutorial()) {
    // At most one scenario is asked to start. The slot event is tried only when the spell event
    // has not fired, and the spell event also opens its own tab.
    SceneLobby::instance->CheckMainScenario();
  } else if (ScenarioManager::CheckEvent(SubScenarioType::MIRACLE_SPELL)) {
    ChangeFilter(ItemCategory::Spell);
  } else {
    ScenarioManager::CheckEvent(SubScenarioType::MIRACLE_SLOT);
  }
}

void DialogShaman::ShowInfo() {
  SUIPanel::ShowInfo();
  UpdateItemInfo();
}

void DialogShaman::UpdateItemInfo() {
  scrollShop->UpdateAll();
  detail->SetData(mSelectedItemData);
}

void DialogShaman::ChangeFilter(ItemCategory category, const Shared<Data_Item>& target) {
  txtTitle->SetText(ModuleText::GetMiracleType(category));
  imgCategory->sprite = ResourceLobby::GetItemCategorySprite(category);
  if (category != ItemCategory::Weapon && !IsPastTutorial()) return InsistOnWeapons();

  SharedList<Data_Item> rows = Data_Item::GetItemList(category);
  // Without a target the first miracle is selected, or none if the category is empty. This has to
  // come before the blank rows are inserted, or front() would be one of them.
  mSelectedItemData = target || rows.empty() ? target : rows.front();
  // The exchange stores the new category and yields the old one, so the list is rebuilt and
  // scrolled to the top only on a real change. The initial None makes the first call build it.
  if (std::exchange(mCurFilterType, category) != category) {
    ShowTabs();
    rows.insert(rows.begin(), kBlankRows, Data_Item::empty());
    rows.insert(rows.end(), kBlankRows, Data_Item::empty());
    scrollShop->SetData(std::move(rows));
    scrollShop->Move(0);
  }
  UpdateItemInfo();
}

void DialogShaman::ShowTabs() {
  for (int i = 0; i < std::ssize(imgFilterList); ++i) {
    const bool isOpen = CategoryOfTab(i) == mCurFilterType;
    imgFilterList[i]->color = isOpen ? kWhite : kClosedTabColor;
    imgFilterList[i]->node().SetSize(isOpen ? kOpenTabSize : kClosedTabSize);
  }
}

void DialogShaman::MoveToItem(const Shared<Data_Item>& item) {
  if (!item) return;
  ChangeFilter(CategoryOf(item->itemType()), item);
  const auto& rows = Data_Item::GetItemList(mCurFilterType);
  // For index 4 the padded row is 7, because three blanks come first. Scrolling to row 4 leaves
  // rows 4 to 6 above it.
  const auto row = std::ranges::find(rows, item);
  // Its index without the blank rows is the row that must come first for it to stand in the middle.
  if (row != rows.end()) scrollShop->Move(static_cast<int>(row - rows.begin()), true);
}

void DialogShaman::OnClickItem(const Shared<Data_Item>& item) {
  mSelectedItemData = item;
  UpdateItemInfo();
  // Outside this one tutorial step a tap only selects. Within it, the next event depends on
  // whether the tapped miracle is kTutorialItemID.
  if (IsPastTutorial() || ScenarioManager::curMainScenario() != static_cast<int>(MainScenarioType::TUTO_MIRACLE_1))
    return;

  ScenarioManager& overlay = ScenarioManager::instance()->SetEnd().SetBlock(false);
  if (item->ItemID == kTutorialItemID) {
    overlay.SetDim({227, 36}, 203, 116).SetEvent(ScenarioEventType::BuyStone1);
  } else {
    overlay.SetDim({0, 163}, 105, 105).SetEvent(ScenarioEventType::BuyStone0);
  }
}

void DialogShaman::OnUpgraded(int itemID) {
  Feedback::Sound(SFXType::GetMiracle);
  // UpdateSlotInfo draws the levels from the Current deck, so the deck must be given the granted
  // data first.
  UserMiracleDeckData::GetData(DeckType::Current)->UpdateItemData(UserItemData::GetData(itemID));
  UpdateItemInfo();
  UpdateSlotInfo();
  OnUpgradeItemCallback();
  if (!IsPastTutorial()) SceneLobby::instance->CheckMainScenario();
}

// Both directions move the same nodes, so the old routine and its tweens must end before the new
// one starts; otherwise an interrupted entrance would pull against the exit. The slot group is not
// among these nodes, as ShowSlotGroup and HideSlotGroup stop its tweens themselves.
void DialogShaman::AppearEffect(bool isShow) {
  showEffect.Stop();
  for (const auto& part : {rtBtnBack, rtShaman, rtShopGroup}) Tween::KillAll(part);
  Feedback::Sound(SFXType::SwingFast, kWhooshVolume);
  showEffect = StartRoutine(isShow ? CoAppear() : CoDisappear());
}

Routine DialogShaman::CoAppear() {
  Feedback::SlideY(rtBtnBack, kBackButtonHidden, kBackButtonY, kInTime).SetEase(curve);
  Feedback::SlideY(rtShaman, kShamanHidden, 0, kInTime).SetEase(curve);
  // The shop is put in its starting pose before the wait, or it could be seen at rest until its
  // own tween begins.
  rtShopGroup->SetAnchoredPosition(kShopHidden);
  rtShopGroup->SetScale(kShopHiddenScale);
  co_await Seconds(kInTime / 10);
  Tween::AnchorPosY(rtShopGroup, 0, kInTime).SetEase(curve);
  Tween::Scale(rtShopGroup, 1, kInTime).SetEase(curve);
  Feedback::Sound(SFXType::Swing2, kWhooshVolume);
  co_await Seconds(kInTime / 10);
  // The entrances overlap: the shop starts at 0.04 s and ends at 0.44 s, while the slots start at
  // 0.08 s and take only 0.2 s.
  ShowSlotGroup(kOutTime);
}

Routine DialogShaman::CoDisappear() {
  Tween::AnchorPosY(rtBtnBack, kBackButtonHidden.y, kOutTime).SetEase(Ease::OutSine);
  Tween::AnchorPosY(rtShaman, kShamanHidden.y, kOutTime).SetEase(Ease::OutSine);
  Tween::AnchorPosY(rtShopGroup, kShopHidden.y, kOutTime).SetEase(Ease::OutSine);
  Tween::Scale(rtShopGroup, kShopHiddenScale, kOutTime).SetEase(curve);
  // All the exit tweens last kOutTime, so hiding the panel any sooner would cut them off.
  co_await Seconds(kOutTime);
  itemShopCursor->LetGo();
  Hide();
}

}  // namespace pomble
