/*
 * Shows a profile in one of two forms: the player's own with a battle record, or someone else's
 * with their decks. SetOwnData or SetData fills the form, and ShowInfo only makes it visible and
 * animates it, so the filling has to come first. The main window uses the popup effect, while
 * rtSubInfo is scaled separately, a moment behind it. The name, comment and title buttons call
 * handlers that the owner of the dialog supplies.
 */
#include "game/pvp/DialogProfile.h"

#include "game/core/SoundManager.h"
#include "game/pvp/DeckCard.h"
#include "game/pvp/InDataUserInfoSet.h"
#include "game/pvp/ItemProfile.h"
#include "game/pvp/ItemRecord.h"
#include "game/state/UserInfoData.h"
#include "game/state/UserPvPData.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr int kTextRecord = 711;
constexpr int kTextDecks = 780;
constexpr float kSubInfoDelay = 0.045f;

}  // namespace

POMBLE_COMPONENT(DialogProfile);

void DialogProfile::Bind(Binder& bind) {
  BIND(itemProfile, itemRecord, itemPlayerInfo, txtInfo, rtSubInfo);
  bind.Field("btnBack", rtBtnBack);
  bind.Self(canvasGroup);
  // The handler is looked up at the click, so it may be assigned after binding.
  bind.Click("btnName", Guarded([this] { OnClickNameChange(); }));
  bind.Click("btnComment", Guarded([this] { OnClickCommentChange(); }));
  bind.Click("btnTitles", Guarded([this] { OnClickTitleInfo(); }));
}

void DialogProfile::SetOwnData() {
  ShowForm(true);
  itemProfile->SetData(*UserInfoData::me(), *UserPvPData::me());
  itemRecord->SetData(*UserInfoData::me(), *UserPvPData::me());
}

void DialogProfile::SetData(const InDataUserInfoSet& infoSet, const MiracleAction& onClickMiracle) {
  ShowForm(false);
  itemProfile->SetData(infoSet);
  ShowDecks(*itemPlayerInfo, infoSet.totemDeckData, infoSet.miracleDeckData, onClickMiracle);
}

// Record and decks are switched as opposites, so a dialog used for both forms never shows the two
// together.
void DialogProfile::ShowForm(bool isOwn) {
  itemRecord->SetActive(isOwn);
  itemPlayerInfo->SetActive(!isOwn);
  ModuleText::Set(txtInfo, isOwn ? kTextRecord : kTextDecks);
}

void DialogProfile::ShowInfo() {
  canvasGroup->alpha = 1;
  OnShowCallback();
  effect().Open();
  // Reopening during an earlier motion would otherwise leave two tweens scaling the same node.
  StopSubInfo();
  mSubInfoEffect = StartRoutine(CoOpenSubInfo());
}

Routine DialogProfile::CoOpenSubInfo() {
  // Shrunk before the wait, or the sub panel would stand at its old size for the first 0.045
  // seconds.
  rtSubInfo->SetScale(effect().startScale);
  co_await Seconds(kSubInfoDelay);
  Tween::Scale(rtSubInfo, 1, effect().openTime).SetEase(Ease::OutBack);
  SoundManager::instance()->PlaySFX(SFXType::UIMove1);
}

void DialogProfile::StopSubInfo() {
  mSubInfoEffect.Stop();
  Tween::KillAll(rtSubInfo);
}

void DialogProfile::BackPress() {
  // A second press during the closing would run OnHideCallback again and restart the shrinking.
  if (effect().isClosing()) return;
  OnHideCallback();
  // Also cancels an opening that is still waiting out its delay, which would otherwise grow the
  // sub panel again while the dialog closes.
  StopSubInfo();
  Tween::Scale(rtSubInfo, 0, effect().closeTime).SetEase(effect().closeEase);
  Close();
}

}  // namespace pomble
