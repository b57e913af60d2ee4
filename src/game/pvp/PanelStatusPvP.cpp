/*
 * Keeps the top bar of the PvP scene current, with the profile drawn from the player's PvP record
 * and the tokens counted by a routine. The token group is shown and hidden apart from the groups
 * of StatusBar, and its routine runs only while it is shown. A resource update, a return to the
 * app and the showing of the group all restart that routine from the record.
 */
#include "game/pvp/PanelStatusPvP.h"

#include "game/core/ResourceCommon.h"
#include "game/core/ScenarioManager.h"
#include "game/core/SoundManager.h"
#include "game/data/Data_PvPTier.h"
#include "game/lobby/ShortcutMover.h"
#include "game/pvp/ScenePvP.h"
#include "game/pvp/TierProgress.h"
#include "game/pvp/TokenCountdown.h"
#include "game/state/UserPvPData.h"
#include "game/ui/SUIPanel.h"

namespace pomble {
namespace {

/// The first step of the tutorial at which the tokens may be seen.
constexpr int kTokenLessonIndex = 11;
// The group is wider while it has to hold the time text as well as the count.
constexpr float kCountingWidth = 220;
constexpr float kFullWidth = 170;

}  // namespace

POMBLE_COMPONENT(PanelStatusPvP);

void PanelStatusPvP::Bind(Binder& bind) {
  StatusBar::Bind(bind);
  BIND(rtToken, imgTierIcon, imgTrophyProgress, txtTrophy, txtToken, txtTokenTime);
  bind.Field("rtToken", mTokens.fade);
  bind.Click("rtProfile", {this, &PanelStatusPvP::OnClickProfile});
  bind.Click("rtToken", {this, &PanelStatusPvP::OnClickToken});
  bind.Click("coin", Guarded([this] { OnClickCurrency(ShortcutType::Store_Coin); }));
  bind.Click("gem", Guarded([this] { OnClickCurrency(ShortcutType::Store_Gem); }));
}

void PanelStatusPvP::OnCreate() {
  instance = this;
  StatusBar::OnCreate();
}

void PanelStatusPvP::OnAppPause(bool paused) {
  // A return to the app starts from the record again instead of going on with the old count.
  if (!paused) TokenUpdate();
}

void PanelStatusPvP::SetProfile() {
  const auto pvp = UserPvPData::me();
  txtTrophy->SetText(std::to_string(pvp->Trophy));
  imgTierIcon->sprite = ResourceCommon::GetPvPTierIconImage(pvp->Tier);
  // The clamp keeps the bar between empty and full when the trophies lie outside the tier's span.
  imgTrophyProgress->fillAmount = Clamp01(TierProgress(*Data_PvPTier::GetData(pvp->Tier), pvp->Trophy));
}

void PanelStatusPvP::SetResource(bool isAnim) {
  StatusBar::SetResource(isAnim);
  TokenUpdate();
}

void PanelStatusPvP::ShowAll(float time) {
  StatusBar::ShowAll(time);
  ShowTokenGroup(time);
}

void PanelStatusPvP::HideAll(float time) {
  StatusBar::HideAll(time);
  HideTokenGroup(time);
}

void PanelStatusPvP::ShowTokenGroup(float time) {
  const bool isTaught = ScenarioManager::IsComplete(SubScenarioType::PVP_START) ||
                        ScenarioManager::instance()->scenarioIndex >= kTokenLessonIndex;
  // Show has to come first, because the TokenUpdate inside SetResource starts nothing for a hidden
  // group.
  if (isTaught && Show(mTokens, time)) SetResource(false);
}

void PanelStatusPvP::HideTokenGroup(float time) {
  Hide(mTokens, time);
  mTokenUpdate.Stop();
}

void PanelStatusPvP::TokenUpdate() {
  // The old routine is stopped first, or two of them would write to the same texts.
  mTokenUpdate.Stop();
  if (isShowToken()) mTokenUpdate = StartRoutine(CoTokenUpdate());
}

Routine PanelStatusPvP::CoTokenUpdate() {
  // Draws before it waits, so a restart shows at once. When the tokens are full it hides the time
  // and ends, and nothing counts again until the next TokenUpdate.
  for (auto tokens = TokenCountdown::FromRecord();; tokens.Tick()) {
    rtToken->SetWidth(tokens.isFull() ? kFullWidth : kCountingWidth);
    txtToken->SetText(tokens.CountText());
    txtTokenTime->SetActive(!tokens.isFull());
    if (tokens.isFull()) break;
    txtTokenTime->SetText(tokens.TimeText());
    co_await RealSeconds(1);
  }
}

void PanelStatusPvP::OnClickCurrency(ShortcutType store) {
  if (SUIPanel::ignoreBackPress) return;
  SoundManager::instance()->PlaySFX(SFXType::UIBtn);
  // The sound plays even with the link switched off; only the move to the store is left out.
  if (mIsEnableLink) ShortcutMover::Move(store);
}

void PanelStatusPvP::OnClickToken() {
  // A full stock makes the tap do nothing, as does a running lesson, which sets ignoreBackPress.
  if (!SUIPanel::ignoreBackPress && !TokenCountdown::FromRecord().isFull()) ScenePvP::instance->ShowBuyPvPToken();
}

void PanelStatusPvP::OnClickProfile() {
  if (SUIPanel::ignoreBackPress) return;
  SoundManager::instance()->PlaySFX(SFXType::UIBtn);
  ScenePvP::instance->ShowProfile();
}

}  // namespace pomble
