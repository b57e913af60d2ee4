/*
 * Drives the button that floats over an arena and the talk box above it. SetData stores which
 * stage it stands for and fills the talk box if the stage is open. UpdateData then shows either
 * the league or the running cooldown, and hands itself to the countdown as callback so that the
 * box is filled afresh.
 */
#include "game/collection/selection/ItemAreaStage.h"

#include "game/collection/selection/Leagues.h"
#include "game/core/ResourceLobby.h"
#include "game/data/Data_League.h"
#include "game/state/UserAreaData.h"
#include "game/state/UserAreaStageData.h"
#include "game/state/UserInfoData.h"
#include "game/ui/Countdown.h"
#include "game/ui/HudObject.h"
#include "game/ui/ModuleText.h"
#include "model/rules/Prices.h"

namespace pomble {
namespace {

constexpr Color kNameColor = Color::Rgb(0x62513C);

}  // namespace

POMBLE_COMPONENT(ItemAreaStage);

void ItemAreaStage::Bind(Binder& bind) {
  bind.Self(hud);
  BIND(goTitle, goInfoGroup, goSkipGroup, txtName, txtRemainTime, imgBg, imgTier);
  Ref<Button> button;
  bind.Self(button);
  button->onClick = {this, &ItemAreaStage::OnClickAreaStage};
}

void ItemAreaStage::SetData(bool isOpen, int area, int stage) {
  mAreaID = area;
  mStageID = stage;
  // Being open takes both the caller's word and a stage record, because UpdateData reads the
  // league through that record.
  mIsOpenStage = isOpen && UserAreaStageData::GetData(area, stage);
  SetTalkBox(mIsOpenStage);
  if (mIsOpenStage) UpdateData();
}

void ItemAreaStage::FloatOver(const Ref<Node>& arena) {
  // It hid itself when the last field went away.
  SetActive(true);
  hud->targetTrans = arena;
  hud->UpdateUiLocalPosFromTargetPos();
}

void ItemAreaStage::UpdateData() {
  const auto area = UserAreaData::GetData(mAreaID);
  const auto league = UserAreaStageData::GetData(mAreaID, mStageID)->leagueData();
  // A possible promotion changes three things together: the tag's sprite, the text, which replaces
  // the league's name, and the text's colour.
  const bool canTierUp = CanTierUp(*league, *area, UserInfoData::me()->Level);
  imgTier->sprite = TierIconOf(*league);
  imgBg->sprite = ResourceLobby::GetLeagueTagSprite(canTierUp ? 1 : 0);
  txtName->SetText(canTierUp ? ModuleText::Get(kTextTierUpReady) : league->GetLeagueName());
  txtName->color = canTierUp ? kWhite : kNameColor;

  const int remaining = area->GetCooltime(mStageID);
  goSkipGroup->SetActive(remaining > 0);
  goInfoGroup->SetActive(remaining <= 0);
  // Starting the countdown only for a positive time also ends the cycle: once the callback finds
  // nothing remaining, the info group stays and no new countdown begins.
  if (remaining > 0) txtRemainTime->Start(remaining, {this, &ItemAreaStage::UpdateData});
}

}  // namespace pomble
