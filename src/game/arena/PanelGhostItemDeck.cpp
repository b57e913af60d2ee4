/*
 * Fills a row of slots with the ghost's items and keeps their cooldown covers up to date. SetData
 * stores the list and sets up the slots; Update then refreshes the covers from the same shared
 * items. The number of icon widgets sets how many slots there are, so the other two widget lists
 * must be at least as long, and items beyond them are not shown.
 */
#include "game/arena/PanelGhostItemDeck.h"

#include "game/core/ResourceCommon.h"
#include "game/data/Data_Item.h"
#include "game/data/Data_ItemLevel.h"
#include "game/state/UserItemData.h"

namespace pomble {
namespace {

constexpr float kFoldedX = 43;
constexpr float kUnfoldedX = -50;

}  // namespace

POMBLE_COMPONENT(PanelGhostItemDeck);

void PanelGhostItemDeck::Bind(Binder& bind) {
  BIND(rtBody, imgIconList, ImgCooltimeList, txtLevelList);
  bind.Click("btnToggle", {this, &PanelGhostItemDeck::Toggle});
}

void PanelGhostItemDeck::SetData(SharedList<UserItemData> dataList) {
  mItemList = std::move(dataList);
  rtBody->SetActive(!mItemList.empty());
  for (size_t idx = 0; idx < imgIconList.size(); ++idx) InitSlot(idx);
}

// The bounds test has to come first, as the list may be shorter than the row. An ItemID of 0 marks
// an empty place.
bool PanelGhostItemDeck::IsFilled(size_t idx) const { return idx < mItemList.size() && mItemList[idx]->ItemID != 0; }

void PanelGhostItemDeck::InitSlot(size_t idx) {
  imgIconList[idx]->SetActive(IsFilled(idx));
  ImgCooltimeList[idx]->SetActive(IsFilled(idx));
  txtLevelList[idx]->SetActive(IsFilled(idx));
  if (!IsFilled(idx)) return;
  imgIconList[idx]->sprite = ResourceCommon::GetItemIconImage(mItemList[idx]->data()->IconIndex);
  txtLevelList[idx]->SetText(Format("LV.{0}", mItemList[idx]->Level));
  ImgCooltimeList[idx]->fillAmount = 0;
}

void PanelGhostItemDeck::UpdateSlot(size_t idx) {
  if (!IsFilled(idx)) return;
  // The cover shows the share of the cooldown still stored in the item: 3 out of 12 fills 0.25.
  ImgCooltimeList[idx]->fillAmount = Clamp01(mItemList[idx]->cooltime / mItemList[idx]->levelData()->CoolTime);
}

void PanelGhostItemDeck::Update() {
  for (size_t idx = 0; idx < imgIconList.size(); ++idx) UpdateSlot(idx);
}

void PanelGhostItemDeck::Toggle() {
  isOn = !isOn;
  // A toggle in the middle of a slide turns the body round from where it is.
  Tween::KillAll(rtBody);
  Tween::AnchorPosX(rtBody, isOn ? kUnfoldedX : kFoldedX, 0.2f).SetEase(Ease::InOutSine);
}

}  // namespace pomble
