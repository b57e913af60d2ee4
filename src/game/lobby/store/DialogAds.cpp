/*
 * Runs the offer of a reward for watching an ad, from the first question to the payout. SetData
 * chooses the kind of offer and clears the result, and UpdateInfo plays the entrance. Accepting
 * leads through the ads manager to ClaimReward, which asks the server and then opens the stone.
 * mGetValue carries the outcome onward: CoDisappear reads it to choose between sending the reward
 * flying and, for a refused coin box offer, going on to collect the coins. The animations share
 * one routine handle, and ignoreBackPress shuts out taps while the stone opens or the dialog
 * closes.
 */
#include "game/lobby/store/DialogAds.h"

#include "game/core/GameManager.h"
#include "game/core/SUtil.h"
#include "game/core/ScenarioManager.h"
#include "game/core/SoundManager.h"
#include "game/data/ConfigData.h"
#include "game/data/DataManager.h"
#include "game/data/Data_CoinBox.h"
#include "game/data/Data_Config.h"
#include "game/lobby/PanelLobby.h"
#include "game/lobby/PanelStatus.h"
#include "game/lobby/SceneLobby.h"
#include "game/net/APIConnecter.h"
#include "game/net/AdsManager.h"
#include "game/state/UserInfoData.h"
#include "game/ui/ModuleBlurPanel.h"
#include "game/ui/ModuleLoading.h"
#include "game/ui/ModuleText.h"
#include "game/ui/ResourceGainEffect.h"
#include "model/Numbers.h"
#include "model/rules/Prices.h"

namespace pomble {
namespace {

constexpr int kTextGemOffer = 150;
constexpr int kTextGemOfferDetail = 151;
constexpr int kTextGemsReceived = 152;
constexpr int kTextGemJackpot = 153;
constexpr int kTextCoinOffer = 682;
constexpr int kTextCoinOfferDetail = 683;
constexpr int kTextCoinsReceived = 684;

constexpr float kEffectTime = 0.3f;
constexpr Color kBackdropGray{0.5f, 0.5f, 0.5f, 1};

int GemsPerAd() { return Data_Config::GetInt(ConfigType::ADS_REWARD); }

std::string OfferText(int titleKey, int detailKey, int value) {
  return Format("{0}\n<size=22><color=#999999>{1}</color></size>", ModuleText::Get(titleKey),
                SUtil::BreakLines(ModuleText::GetFormat(detailKey, value)));
}

void PopUp(const Ref<Node>& group) { Tween::Scale(group, 1, kEffectTime).SetEase(Ease::OutBack); }

}  // namespace

POMBLE_COMPONENT(DialogAds);

void DialogAds::ResetAdsEventCount() {
  // The target is drawn anew with each reset, so the number of fights between offers varies within
  // the configured bounds.
  GameManager::adsEventCount = 0;
  GameManager::adsEventCountMax =
      Random::Range(Data_Config::GetInt(ConfigType::ADS_GAME_MIN), Data_Config::GetInt(ConfigType::ADS_GAME_MAX));
}

void DialogAds::Bind(Binder& bind) {
  BIND(anim, rtBtnGroup, rtTxtGroup, goBtnOk, goBtnNo, goBtnConfirm, goCoinBonus);
  BIND(txtCoinBefore, txtCoinAfter, txtDesc, txtGem, txtCoin, imgAdIcon);
  // The same object is bound twice, as a node to switch on and off and as an image for Update to
  // tint.
  bind.Field("goBtnOk", imgOkBtn);
  bind.Click("goBtnOk", {this, &DialogAds::OnClickViewAds});
  bind.Click("goBtnNo", {this, &DialogAds::BackPress});
  bind.Click("goBtnConfirm", {this, &DialogAds::BackPress});
}

void DialogAds::SetData(AdsType type) {
  mCurrentAdsType = type;
  // Zero stands for not paid yet. A value left from an earlier showing would make CoDisappear fly
  // a reward that this ad did not give.
  mGetValue = 0;
  goCoinBonus->SetActive(type == AdsType::CoinBox);
  if (type == AdsType::CoinBox) {
    // The weight is a fraction, so 0.5 is shown as 50. Rounding keeps a product just under a whole
    // number from losing one.
    const int percent = RoundHalfEven(Data_Config::GetData(ConfigType::ADS_COIN_BONUS_WEIGHT) * 100);
    const auto box = Data_CoinBox::GetData(UserInfoData::me()->CoinBoxLevel);
    txtDesc->SetText(OfferText(kTextCoinOffer, kTextCoinOfferDetail, percent));
    txtCoinBefore->SetText(std::to_string(box->MaxCoin));
    txtCoinAfter->SetText(std::to_string(AdCoinBoxReward(DataManager::tables(), *box)));
  } else {
    txtDesc->SetText(OfferText(kTextGemOffer, kTextGemOfferDetail, GemsPerAd()));
  }
  ShowButtons(true);
}

void DialogAds::ShowButtons(bool isOffer) {
  goBtnOk->SetActive(isOffer);
  goBtnNo->SetActive(isOffer);
  goBtnConfirm->SetActive(!isOffer);
}

void DialogAds::UpdateInfo() {
  Play(CoAppear());
  ShowInfo();
}

void DialogAds::ShowInfo() {
  SceneLobby::instance->panelBlur->SetBlurPanel(true).SetDefault().SetDuration(0.1f).SetColor(kBackdropGray);
  PanelStatus::instance->HideProfile(0.1f);
  PanelStatus::instance->SetStoreLink(false);
}

void DialogAds::Update() {
  // Asked on every update, because an ad can become ready while the dialog is open.
  const bool isReady = AdsManager::instance->IsReadyAd();
  imgOkBtn->color = ConfigData::GetButtonColor(isReady ? ButtonColor::Green : ButtonColor::Gray);
  imgAdIcon->color = isReady ? kWhite : Lerp(imgOkBtn->color, kBlack, 0.5f);
}

void DialogAds::OnClickViewAds() {
  // The button is still shrinking for a moment after the player has decided.
  if (ignoreBackPress) return;
  SoundManager::instance()->PlaySFX(SFXType::UIBtn);
  AdsManager::instance->EarnReward({this, &DialogAds::ClaimReward});
}

void DialogAds::ClaimReward() {
  const auto balance = [this] { return UserInfoData::me()->GetUserDataByRewardType(currency()); };
  // The balance is taken before the request is sent and again in the callback, and the difference
  // is the reward: 120 gems before and 125 after give 5. The user data must hold the new balance
  // by the time the callback runs.
  APIConnecter::ViewAds(mCurrentAdsType, WhileBusy(Guarded([this, balance, before = balance()] {
                          mGetValue = balance() - before;
                          Play(CoOpenEffect());
                        })));
}

void DialogAds::BackPress() {
  if (ignoreBackPress) return;
  SoundManager::instance()->PlaySFX(SFXType::UIBtn);
  Play(CoDisappear());
}

// Replaces the running effect. The tweens on both groups are killed as well, or a shrink begun by
// the old routine could work against the new one.
void DialogAds::Play(Routine effect) {
  mShowEffect.Stop();
  Tween::KillAll(rtTxtGroup);
  Tween::KillAll(rtBtnGroup);
  mShowEffect = StartRoutine(std::move(effect));
}

void DialogAds::ShrinkGroups() {
  for (const auto& group : {rtTxtGroup, rtBtnGroup}) Tween::Scale(group, 0, kEffectTime / 2).SetEase(Ease::InBack);
}

Routine DialogAds::CoAppear() {
  anim->Play("UI_AdsStone_Appear", 0);
  rtTxtGroup->SetScale(0);
  rtBtnGroup->SetScale(0);
  txtGem->SetActive(false);
  txtCoin->SetActive(false);
  // The text pops up first and the buttons follow 0.075 seconds later.
  for (const auto& group : std::array{rtTxtGroup, rtBtnGroup}) {
    co_await Seconds(kEffectTime / 4);
    PopUp(group);
    SoundManager::instance()->PlaySFX(SFXType::UIMove1);
  }
}

Routine DialogAds::CoOpenEffect() {
  ignoreBackPress = true;
  goCoinBonus->SetActive(false);
  ShrinkGroups();
  anim->Play("UI_AdsStone_Open");
  // The stone opens while both groups are shrunk, which hides the change of text and buttons.
  co_await Seconds(1);

  rtTxtGroup->SetScale(1);
  const bool isGem = mCurrentAdsType == AdsType::Gem;
  // More gems than the configured amount count as a jackpot: with 5 per ad, 5 gives the ordinary
  // message and 20 the jackpot one.
  ModuleText::Set(txtDesc, !isGem ? kTextCoinsReceived : mGetValue > GemsPerAd() ? kTextGemJackpot : kTextGemsReceived);
  Text& amount = isGem ? *txtGem : *txtCoin;
  amount.SetActive(true);
  amount.SetText(std::to_string(mGetValue));
  ShowButtons(false);
  // The count starts over once an ad has paid. Turning the offer down does not reset it here.
  ResetAdsEventCount();
  APIConnecter::SaveAdsViewCount(nullptr);
  co_await SUtil::WaitForComplete(anim);

  ignoreBackPress = false;
  ScenarioManager::CheckEvent(SubScenarioType::ADS_1);
  PopUp(rtBtnGroup);
}

Routine DialogAds::CoDisappear() {
  ignoreBackPress = true;
  ShrinkGroups();
  SoundManager::instance()->PlaySFX(SFXType::UIMove2);
  // A paid ad has left the stone open, so it needs the exit animation that starts from there.
  const bool isPaid = mGetValue > 0;
  anim->Play(isPaid ? "UI_AdsStone_Open_Disappear" : "UI_AdsStone_Disappear");
  if (isPaid) {
    ResourceGainEffect::Show(node().position(), PanelStatus::instance->GetRewardPosition(currency()), currency(),
                             mGetValue);
  }
  co_await Seconds(kEffectTime / 2);

  PanelStatus::instance->SetStoreLink(true);
  // Has to be released before the dialog goes, or the next showing would ignore its buttons.
  ignoreBackPress = false;
  Hide();
  // Only now, because the refresh of the uncovered lobby would cut the collection's label short.
  if (!isPaid && mCurrentAdsType == AdsType::CoinBox) SceneLobby::instance->panelLobby->CallGetCoin();
}

}  // namespace pomble
