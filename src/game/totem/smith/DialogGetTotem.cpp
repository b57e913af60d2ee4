/*
 * Plays the reveal of new totems as one routine that halts at each WaitForTap until a tap clears
 * the shared flag. SetData has to run before UpdateInfo, because it hides the cards and cuts the
 * list that the routine then walks. Screen taps and the back key do nothing but clear the flag, so
 * one that falls between two waits is lost and skips no step.
 */
#include "game/totem/smith/DialogGetTotem.h"

#include "game/core/ScenarioManager.h"
#include "game/lobby/LobbyUnlocks.h"
#include "game/lobby/PanelStatus.h"
#include "game/lobby/SceneLobby.h"
#include "game/net/APIConnecter.h"
#include "game/net/Infra.h"
#include "game/totem/Feedback.h"
#include "game/totem/smith/ItemGetTotem.h"
#include "game/ui/ModuleLoading.h"
#include "game/ui/ModuleSceneLoading.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr int kTextShareTitle = 582;

constexpr float kFadeTime = 0.3f;
constexpr float kDealTime = 0.4f;
constexpr float kDealInterval = 0.05f;
constexpr float kTurnInterval = 0.15f;

}  // namespace

POMBLE_COMPONENT(DialogGetTotem);

void DialogGetTotem::Bind(Binder& bind) {
  BIND(totemList, goBox, txtOpen, goParticle, btnShare);
  BIND_ATTRS(cardSpacing);
  bind.Click("btnScreen", {this, &DialogGetTotem::OnClickScreen});
  bind.Click("btnShare", {this, &DialogGetTotem::OnClickShare});
}

void DialogGetTotem::SetData(SharedList<UserTotemData> data) {
  mDataList = std::move(data);
  // Keeps each index into the data valid for the cards too.
  mDataList.resize(std::min(mDataList.size(), totemList.size()));
  mIsTouchable = false;
  for (const auto& card : totemList) card->SetActive(false);
}

void DialogGetTotem::UpdateInfo() {
  // Two reveals at once would share one tap flag, so a new call replaces the old routine.
  mReveal.Stop();
  mReveal = StartRoutine(CoReveal());
}

Routine DialogGetTotem::CoReveal() {
  PanelStatus::instance->HideResourceGroup(0.2f);
  goParticle->SetActive(false);
  btnShare->SetActive(false);
  co_await Seconds(kFadeTime);

  ModuleSceneLoading::Hide(nullptr, kFadeTime);
  ShowBox(true);
  co_await WaitForTap();

  ShowBox(false);
  goParticle->SetActive(true);
  Feedback::Sound(SFXType::TotemBoxOpen);
  co_await DealCards();
  btnShare->SetActive(IsPastTutorial());
  btnShare->SetScale(0);
  Tween::Scale(btnShare, 1, 0.25f).SetEase(Ease::OutBack);
  co_await WaitForTap();

  bool hasTurnedAny = false;
  for (size_t i = 0; i < mDataList.size(); ++i) {
    // A card that the player has already turned by hand costs no pause.
    if (!totemList[i]->OpenEvent()) continue;
    hasTurnedAny = true;
    co_await Seconds(kTurnInterval);
  }
  // If he had turned them all himself, the tap before was enough and the dialog leaves at once.
  if (hasTurnedAny) co_await WaitForTap();
  co_await Leave();
}

Routine DialogGetTotem::WaitForTap() {
  mIsTouchable = true;
  co_await Until([this] { return !mIsTouchable; });
}

void DialogGetTotem::ShowBox(bool isShow) {
  for (const auto& [pulsing, scale] : {std::pair(goBox, 1.1f), {txtOpen, 1.0f}}) {
    // The pulse has no end, so it must be killed before the node is hidden or pulsed anew.
    Tween::KillAll(pulsing);
    pulsing->SetActive(isShow);
    if (!isShow) continue;
    pulsing->SetScale(scale);
    Tween::Scale(pulsing, scale + 0.1f, 0.6f).SetEase(Ease::InOutCubic).SetLoops(Tween::kEndless, LoopType::Yoyo);
  }
}

Routine DialogGetTotem::DealCards() {
  const int count = static_cast<int>(mDataList.size());
  for (int i = 0; i < count; ++i) {
    totemList[i]->SetData(mDataList[i]);
    Node& card = totemList[i]->node();
    card.SetAnchoredPosition({});
    card.SetScale(0.2f);
    // Centres the row on 0: three cards stand at -1, 0 and 1 times the spacing, two at -0.5 and
    // 0.5.
    Tween::AnchorPosX(card, cardSpacing * static_cast<float>(2 * i + 1 - count) / 2, kDealTime).SetEase(Ease::OutBack);
    Tween::Scale(card, 1, kDealTime).SetEase(Ease::OutBack);
    co_await Seconds(kDealInterval);
  }
}

Routine DialogGetTotem::Leave() {
  ModuleSceneLoading::Show(nullptr, kFadeTime);
  // Waits out the fade, so that the return to the lobby happens behind it.
  co_await Seconds(kFadeTime);
  ModuleSceneLoading::Hide(nullptr, kFadeTime);
  SceneLobby::instance->CheckMainScenario(MainScenarioType::TUTO_TOTEM_MAKE_3);
  if (ScenarioManager::curMainScenario() == static_cast<int>(MainScenarioType::TUTO_TICKET_2)) {
    SceneLobby::instance->CheckMainScenario();
  }
  Hide();
}

void DialogGetTotem::OnClickShare() {
  Infra::Share(ModuleText::Get(kTextShareTitle), true);
  Feedback::Sound(SFXType::UIBtn);
  APIConnecter::ReportShare(ShareType::Gatcha, WhileBusyThen(nullptr));
}

}  // namespace pomble
