/*
 * Fills a popup with a tier's name and icon and a gem count, and when it closes sends gems flying
 * to the counter and refreshes the ranking panel. The two subclasses pick the text and which of
 * the tier's reward values counts, then hand both to SetReward. SetData has to come before the
 * closing, since OnClosed reads the amount that SetReward stored.
 */
#include "game/pvp/DialogPvPReward.h"

#include "game/core/ResourceCommon.h"
#include "game/core/SoundManager.h"
#include "game/data/Data_PvPTier.h"
#include "game/pvp/PanelRank.h"
#include "game/pvp/PanelStatusPvP.h"
#include "game/pvp/ScenePvP.h"
#include "game/ui/ModuleText.h"
#include "game/ui/ResourceGainEffect.h"

namespace pomble {
namespace {

constexpr int kTextTierReached = 745;
constexpr int kTextFinalTier = 747;
/// Makes more icons fly than so few gems would.
constexpr int kFlightValuePerGem = 50;

}  // namespace

POMBLE_COMPONENT(DialogPvPTierUpReward);
POMBLE_COMPONENT(DialogPvPSeasonReward);

void DialogPvPReward::Bind(Binder& bind) {
  BIND(rtBox, txtDesc, txtReward, imgTier);
  bind.Click("btnTake", {this, &DialogPvPReward::BackPress});
}

void DialogPvPReward::SetReward(const Data_PvPTier& tier, int descKey, int gems) {
  mRewardValue = gems;
  txtDesc->SetText(ModuleText::GetFormat(descKey, tier.TierName()));
  txtReward->SetText(std::to_string(gems));
  imgTier->sprite = ResourceCommon::GetPvPTierIconImageByID(tier.IconID);
}

void DialogPvPReward::UpdateInfo() {
  OnShowCallback();
  PopupDialog::UpdateInfo();
  SoundManager::instance()->PlaySFX(SFXType::GetRewardT);
}

void DialogPvPReward::OnClosed() {
  // Only the flight uses the multiplied value: 3 gems fly as 150, while the text still says 3.
  ResourceGainEffect::Show(rtBox->position(), PanelStatusPvP::instance->GetRewardPosition(RewardType::Gem),
                           RewardType::Gem, kFlightValuePerGem * mRewardValue);
  ScenePvP::instance->panelRank->UpdateInfo();
}

void DialogPvPTierUpReward::Bind(Binder& bind) {
  DialogPvPReward::Bind(bind);
  BIND(imgTierBefore);
}

void DialogPvPTierUpReward::SetData(const Data_PvPTier& data) {
  SetReward(data, kTextTierReached, data.TierUpRewardValue);
  // Icon 0 has none before it, so the earlier image is hidden; for icon 4 it shows icon 3.
  imgTierBefore->SetActive(data.IconID > 0);
  if (data.IconID > 0) imgTierBefore->sprite = ResourceCommon::GetPvPTierIconImageByID(data.IconID - 1);
}

void DialogPvPSeasonReward::SetData(const Data_PvPTier& data) {
  SetReward(data, kTextFinalTier, data.SeasonRewardValue);
}

}  // namespace pomble
