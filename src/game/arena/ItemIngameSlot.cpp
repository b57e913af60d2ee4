/*
 * Turns presses on a slot into two ways of using its item. A release inside the bar toggles the
 * selection, while dragging out starts an aim through ReadyItem, coming back cancels it, and a
 * release outside goes to UseItem, which restarts the cooldown. The static selectSlot keeps at
 * most one slot selected. Presses act only while IsUsable holds, so after Init the slot waits
 * until its cooldown has run down or been reset.
 */
#include "game/arena/ItemIngameSlot.h"

#include "game/arena/HudMotion.h"
#include "game/arena/ItemIngameSlotGroup.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/SceneIngame.h"
#include "game/core/ResourceCommon.h"
#include "game/core/ScenarioManager.h"
#include "game/data/Data_Item.h"
#include "game/data/Data_UserLevel.h"
#include "game/state/UserInfoData.h"
#include "game/state/UserItemData.h"

namespace pomble {
namespace {

constexpr float kPressedScale = 0.9f;

Sprite PlateFor(ItemCategory category) {
  if (category == ItemCategory::Food) return Sprite::Get("ui/kit/slot_green");
  return Sprite::Get(category == ItemCategory::Weapon ? "ui/kit/slot_gold" : "ui/kit/slot_purple");
}

}  // namespace

POMBLE_COMPONENT(ItemIngameSlot);

void ItemIngameSlot::Bind(Binder& bind) {
  BIND(rtBody, goSelectLight, goItem, goEmpty, goLock, imgCoolTime, imgItem, imgPlate, txtLevel, txtUnlockLevel);
}

void ItemIngameSlot::ClearSelection() {
  if (selectSlot) selectSlot->goSelectLight->SetActive(false);
  selectSlot = nullptr;
}

void ItemIngameSlot::Init(const Shared<UserItemData>& data, int slotIdx) {
  // Slots count from 1: with a SlotCount of 3, slot 3 is open and slot 4 is locked.
  const bool isLocked = UserInfoData::me()->levelData()->SlotCount < slotIdx;
  goLock->SetActive(isLocked);
  if (isLocked) txtUnlockLevel->SetText(Format("LEVEL {0:D}", Data_UserLevel::GetItemSlotUnlockLevel(slotIdx)));

  userItemData = data;
  mHasItem = data && data->ItemID != 0;
  goItem->SetActive(mHasItem);
  goEmpty->SetActive(!mHasItem && !isLocked);
  txtLevel->SetText(mHasItem && !isLocked ? Format("LV.{0}", data->Level) : "");
  if (!mHasItem) return;

  itemData = Data_Item::GetData(data->ItemID);
  imgItem->sprite = ResourceCommon::GetItemIconImage(itemData->IconIndex);
  imgPlate->sprite = PlateFor(itemData->itemCategory());
  buttonDown = buttonExit = false;
  StopAllRoutines();
  ShowCooling(true);
  Tween::KillAll(node());
  node().SetScale(1);
  // Any value above 0 would do, as it only keeps IsUsable false. Nothing counts it down until
  // StartCoolTime.
  mCoolTime = 1;
}

void ItemIngameSlot::StartCoolTime(float startWeight) {
  if (!mHasItem) return;
  StopAllRoutines();
  StartRoutine(CoolTimeProcess(startWeight));
}

Routine ItemIngameSlot::CoolTimeProcess(float startWeight) {
  ShowCooling(true);
  const float maxCooltime = IngameEnv::instance->miracleBonus.Cooltime(*userItemData, startWeight);
  // The loop counts in the member itself, so ResetCooltime also ends it at the next step. A
  // cooldown of 0 skips the body, and with it the division.
  for (mCoolTime = maxCooltime; mCoolTime > 0; mCoolTime -= Time::fixedDelta()) {
    imgCoolTime->fillAmount = mCoolTime / maxCooltime;
    co_await NextStep();
  }
  mCoolTime = 0;
  ShowCooling(false);
  Spring(node(), 0.75f, 1, 0.4f);
}

void ItemIngameSlot::ShowCooling(bool isCooling) {
  imgCoolTime->SetActive(isCooling);
  imgCoolTime->fillAmount = 1;
  imgItem->grey = isCooling ? 1 : 0;
}

void ItemIngameSlot::Impact() { Spring(rtBody, kPressedScale, 1).SetUnscaled(); }

void ItemIngameSlot::Squash() {
  Tween::KillAll(rtBody);
  Tween::Scale(rtBody, kPressedScale, 0.2f).SetEase(Ease::OutCubic).SetUnscaled();
}

void ItemIngameSlot::ToggleSelect() {
  // Must be read before ClearSelection, which sets selectSlot to null.
  const bool wasSelected = selectSlot == this;
  ClearSelection();
  if (wasSelected) return;
  selectSlot = this;
  goSelectLight->SetActive(true);
}

void ItemIngameSlot::ReadyItem() {
  // Sets both flags even if no press came first, since UseItem needs buttonExit and EnterCallback
  // needs the two together.
  buttonDown = buttonExit = true;
  if (selectSlot != this) ToggleSelect();
  SceneIngame::instance->ReadyItem();
}

void ItemIngameSlot::UseItem() {
  buttonDown = false;
  // Clearing the flag while testing it makes a second call for the same aim do nothing.
  if (!std::exchange(buttonExit, false)) return;
  // The fight may have stopped or another slot been selected during the aim. Then the aim is
  // dropped and no cooldown starts.
  if (IngameEnv::instance->gameState != GameState::Play || selectSlot != this)
    return SceneIngame::instance->CancelItem();
  SceneIngame::instance->UseItem();
  ClearSelection();
  StartCoolTime(0);
}

void ItemIngameSlot::OnPointerDown(const PointerEvent&) {
  if (!mHasItem) return;
  Squash();
  if (!IsUsable()) return;
  buttonDown = true;
  buttonExit = false;
  // The bar holds one pair of callbacks, so the last usable slot pressed takes them over. A press
  // on a cooling slot leaves the earlier pair in place, which does nothing while that slot's
  // buttonDown is false.
  ItemIngameSlotGroup::OnPointerEnterCallback = {this, &ItemIngameSlot::EnterCallback};
  ItemIngameSlotGroup::OnPointerExitCallback = {this, &ItemIngameSlot::ExitCallback};
  if (!ScenarioManager::IsComplete(MainScenarioType::TUTO_MIRACLE_4)) ScenarioManager::instance()->SetEnd(0.3f);
}

void ItemIngameSlot::OnPointerUp(const PointerEvent&) {
  if (!mHasItem) return;
  if (IsUsable() && buttonExit) return UseItem();
  // The lifted finger also leaves the bar, which must not begin an aim.
  buttonDown = false;
  Impact();
  if (IsUsable()) ToggleSelect();
}

void ItemIngameSlot::ExitCallback() {
  if (!IsUsable() || !buttonDown || buttonExit) return;
  Impact();
  ReadyItem();
}

void ItemIngameSlot::EnterCallback() {
  if (!IsUsable() || !buttonDown || !buttonExit) return;
  Squash();
  buttonExit = false;
  SceneIngame::instance->CancelItem();
}

}  // namespace pomble
