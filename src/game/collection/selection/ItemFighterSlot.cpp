/*
 * Shows one fighter of a stage, or an empty place, and marks whom the player and the rival back.
 * UpdateInfo or SetEmpty fills the slot first; ToggleSelect and ToggleGhostSelect then colour its
 * frame and name. The ghost mark outranks the player's choice until the slot is filled again. Taps
 * hand the fighter to a callback shared by the slots.
 */
#include "game/collection/selection/ItemFighterSlot.h"

#include "game/core/ResourceCommon.h"
#include "game/data/Data_Fighter.h"
#include "game/data/Data_Tribe.h"
#include "game/state/UserFighterCollectionData.h"
#include "game/state/UserFighterData.h"
#include "game/ui/ModuleText.h"
#include "game/ui/NativeImage.h"

namespace pomble {
namespace {

constexpr int kTextEmpty = 637;
constexpr Color kBackedFrame = Color::Rgb(0x22FF48);
constexpr Color kRivalFrame = Color::Rgb(0xFF0000);
constexpr Color kBackedName = Color::Rgb(0xDCEC81);
constexpr Color kPlainName = Color::Rgb(0xD5C5A9);

}  // namespace

POMBLE_COMPONENT(ItemFighterSlot);

void ItemFighterSlot::Bind(Binder& bind) {
  BIND(imgMask, imgRewardIcon, imgSelectColor, imgNameBg, txtReward, txtName, goReddot, goShowInfo, goReward, goFighter,
       goEmpty);
  Ref<Button> button;
  bind.Self(button);
  button->onClick = {this, &ItemFighterSlot::OnClickSelect};
}

// Clears the ghost mark too, so a slot that is filled again can follow the player's choice once
// more.
void ItemFighterSlot::SetFighter(Shared<UserFighterData> fighter) {
  mFighterData = std::move(fighter);
  mIsGhost = false;
  const bool isTaken = static_cast<bool>(mFighterData);
  goFighter->SetActive(isTaken);
  goReward->SetActive(isTaken);
  goEmpty->SetActive(!isTaken);
}

void ItemFighterSlot::UpdateInfo(int matType, int matCount, int fighterID, int slot) {
  const auto fighter = UserFighterData::GetData(fighterID, slot);
  if (!fighter) return SetEmpty();
  SetFighter(fighter);
  // The slot holds this same record, so the count travels with the fighter that OnClickSelect
  // passes on.
  fighter->rewardCount = matCount;

  const int grade = fighter->localData()->Grade;
  goReddot->SetActive(!UserFighterCollectionData::FighterAcquired(fighter->TribeID, grade));
  ShowNative(*imgMask, ResourceCommon::GetMask(fighter->TribeID, grade));
  ModuleText::Set(txtName, fighter->tribeData()->Name);
  imgRewardIcon->sprite = ResourceCommon::GetRewardImage(matType);
  txtReward->SetText(Format("x{0}", matCount));
}

// Besides dropping the fighter, this resets the frame, the info mark and the name's colour,
// because ToggleSelect returns early for an empty slot and would leave them as they were.
void ItemFighterSlot::SetEmpty() {
  SetFighter(nullptr);
  imgSelectColor->SetActive(false);
  goShowInfo->SetActive(false);
  imgNameBg->color = kPlainName;
  ModuleText::Set(txtName, kTextEmpty);
}

void ItemFighterSlot::ToggleSelect(const Shared<UserFighterData>& selectData,
                                   const Shared<UserFighterData>& showInfoFighter) {
  if (!mFighterData) return;
  goShowInfo->SetActive(mFighterData == showInfoFighter);
  // The info mark above may still move to the rival's fighter, but its red frame must stay, so the
  // player's choice is not applied here.
  if (mIsGhost) return;
  const bool isBacked = mFighterData == selectData;
  imgSelectColor->SetActive(isBacked);
  imgSelectColor->color = kBackedFrame;
  imgNameBg->color = isBacked ? kBackedName : kPlainName;
}

// Call it on a filled slot, after UpdateInfo, which would undo the mark. The fighter also becomes
// the ghost fighter in UserFighterData, which ItemFighterInfo compares against, and the reward is
// hidden.
void ItemFighterSlot::ToggleGhostSelect() {
  mIsGhost = true;
  UserFighterData::SetGhostFighter(mFighterData);
  imgSelectColor->color = kRivalFrame;
  imgSelectColor->SetActive(true);
  goReward->SetActive(false);
  imgNameBg->color = kPlainName;
}

void ItemFighterSlot::OnClickSelect() {
  if (mFighterData) OnClickSelectCallback(mFighterData);
}

}  // namespace pomble
