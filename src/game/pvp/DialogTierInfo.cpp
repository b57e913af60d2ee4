/*
 * Shows the season's rule, the player's trophies, tier and expected reward, and the whole ladder
 * with a gauge. UpdateInfo reads everything afresh from the player's PvP data, while ShowInfo only
 * plays the opening and so can be called alone to show the dialog again with its old contents.
 */
#include "game/pvp/DialogTierInfo.h"

#include "game/core/ResourceCommon.h"
#include "game/data/Data_Config.h"
#include "game/data/Data_PvPTier.h"
#include "game/pvp/ScenePvP.h"
#include "game/pvp/TierProgress.h"
#include "game/state/UserPvPData.h"
#include "game/ui/ModuleText.h"
#include "game/ui/SUILoopScroll.h"

namespace pomble {
namespace {

constexpr int kTextPlayed = 772;
constexpr int kTextSeasonRule = 773;
/// The gauge runs from the middle of the first cell to that of the last.
constexpr float kGaugeMargin = 82;

}  // namespace

POMBLE_COMPONENT(DialogTierInfo);

void DialogTierInfo::Bind(Binder& bind) {
  BIND(rtCond, txtDesc, txtTrophyValue, txtTierValue, txtRewardValue, txtCondValue, imgTierIcon, imgGauge);
  BIND(scrollRect, rtGauge, rtProgress);
}

void DialogTierInfo::UpdateInfo() {
  const auto pvp = UserPvPData::me();
  const auto tier = Data_PvPTier::GetData(pvp->Tier);
  const int needed = Data_Config::GetInt(ConfigType::PVP_REWARD_PLAYCOUNT);
  txtDesc->SetText(ModuleText::GetFormat(kTextSeasonRule, Data_Config::GetData(ConfigType::PVP_RESET_TROPHY)));
  txtTrophyValue->SetText(std::to_string(pvp->Trophy));
  txtTierValue->SetText(tier->TierName());
  imgTierIcon->sprite = ResourceCommon::GetPvPTierIconImageByID(tier->IconID);
  txtRewardValue->SetText(std::to_string(tier->SeasonRewardValue));
  // Matches beyond the needed number aren't shown: 14 played of 10 needed reads as 10 of 10.
  txtCondValue->SetText(ModuleText::GetFormat(kTextPlayed, Clamp(pvp->SeasonPlayCount, 0, needed), needed));

  scrollRect->SetData(Data_PvPTier::list());
  scrollRect->UpdateAll();
  // Tiers count from 1 and rows from 0, so tier 4 moves the list to row 3.
  scrollRect->Move(pvp->Tier - 1);
  ShowProgress(LadderProgress(pvp->Tier, pvp->Trophy));

  ShowInfo();
  ScenePvP::instance->CheckSubScenario(SubScenarioType::PVP_TIER);
}

void DialogTierInfo::ShowInfo() {
  OnShowCallback();
  effect().Open();
}

void DialogTierInfo::ShowProgress(float progress) {
  imgGauge->fillAmount = std::min(progress, 1.f);
  rtProgress->SetActive(progress < 1);
  // On a gauge 1000 wide the marker travels from 82 to 918, and progress 0.5 puts it at 500.
  rtProgress->SetAnchoredX(Lerp(kGaugeMargin, rtGauge->size().x - kGaugeMargin, progress));
}

}  // namespace pomble
