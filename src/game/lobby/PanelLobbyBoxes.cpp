// The two things in the lobby that fill by the clock: the coin box and the smith's totem box.
#include "game/core/ScenarioManager.h"
#include "game/core/SoundManager.h"
#include "game/data/DataManager.h"
#include "game/data/Data_Config.h"
#include "game/lobby/LobbyCoinBox.h"
#include "game/lobby/LobbyHotspot.h"
#include "game/lobby/LobbyUnlocks.h"
#include "game/lobby/PanelLobby.h"
#include "game/lobby/PanelStatus.h"
#include "game/lobby/SceneLobby.h"
#include "game/net/APIConnecter.h"
#include "game/net/ToggleContentData.h"
#include "game/state/ServerClock.h"
#include "game/state/UserInfoData.h"
#include "game/totem/smith/LobbySmith.h"
#include "game/totem/smith/SmithJob.h"
#include "game/ui/ModuleLoading.h"
#include "game/ui/ModuleText.h"
#include "game/ui/ResourceGainEffect.h"

namespace pomble {
namespace {

// This is a text key, which BoxTimeProcess hands to ModuleText for the finished label.
constexpr int kTextBoxFinished = 185;

// Local heights between which the gain label rises: from -150 to -80, so 70 units in the one
// second that CoShowGain gives it.
constexpr float kGainStartY = -150;
constexpr float kGainEndY = -80;

}  // namespace

// The box is updated first because its height is read on the next line. Box position and height
// are in world units, so their sum is scaled to the overlay's units to put the gain display level
// with the top of the box.
void PanelLobby::RefreshCoinBox() {
  coinBox->UpdateInfo();
  hudGetCoin->SetLocalY((coinBox->node().localPosition().y + coinBox->coinBoxHeight()) *
                        FieldOverlay::kUnitsPerWorldUnit);
  UpdateCoinBox();
}

void PanelLobby::UpdateCoinBox() {
  const int coins = LobbyCoinBox::earnedCoins();
  const int capacity = LobbyCoinBox::capacity();
  // A full box takes precedence over a possible upgrade: the talk box opens for either, but the
  // upgrade mark is on only while the box is not full.
  const bool isFull = coins >= capacity;
  goCoinTalkBox->SetActive(isFull || LobbyCoinBox::isUpgradable());
  goCoinFull->SetActive(isFull);
  goCoinUpgrade->SetActive(!isFull);
  // Both numbers are cast before the division, since 50 coins of 200 would give 0 as integers
  // instead of a pile of 0.25. The capacity must not be zero.
  coinBox->SetCoinPile(static_cast<float>(coins) / static_cast<float>(capacity));
}

// True means that the click has been dealt with, by collecting or by the ads dialog, and
// OnClickUpgradeCoinBox then leaves the upgrade dialog closed. The time since the last collection
// must exceed COIN_DURATION; exactly that many seconds still answers false.
bool PanelLobby::GetCoinBox() {
  const double seconds = SecondsBetween(UserInfoData::me()->LastGetCoinDate, ServerClock::Now());
  if (seconds <= Data_Config::GetData(ConfigType::COIN_DURATION) || LobbyCoinBox::earnedCoins() <= 0) return false;
  const bool isBoostable = LobbyCoinBox::earnedCoins() >= LobbyCoinBox::capacity() &&
                           ToggleContentData::GetData(ContentType::Ads) &&
                           ScenarioManager::IsComplete(SubScenarioType::ADS_1);
  isBoostable ? SceneLobby::instance->ShowAdsDialog(AdsType::CoinBox) : CallGetCoin();
  return true;
}

// The coins held are captured before the request goes out, and the callback shows the difference:
// with 1200 before and 1350 after, the label reads +150.
void PanelLobby::CallGetCoin() {
  const Action<> onCollected = Guarded([this, before = UserInfoData::me()->Coin] {
    UpdateCoinBox();
    // An earlier gain still on its way would switch the shared label off in the middle of the new
    // one.
    mGain.Stop();
    mGain = StartRoutine(CoShowGain(UserInfoData::me()->Coin - before));
  });
  APIConnecter::GetCoin(WhileBusy(onCollected));
}

Routine PanelLobby::CoShowGain(int coins) {
  // The sparkle plays at each activation.
  goStartParticle->SetActive(false);
  goStartParticle->SetActive(true);
  Node& label = txtGetCoin->node();
  // Tweens left over from a gain that was cut short could go on moving and fading the label, so
  // they are ended before its height and alpha are set again.
  Tween::KillAll(label);
  Tween::KillAll(canvasGroupGetCoin);
  txtGetCoin->SetText(Format("+{0:D}", coins));
  label.SetLocalY(kGainStartY);
  label.SetActive(true);
  canvasGroupGetCoin->alpha = 1;

  SoundManager::instance()->PlaySFX(SFXType::GetRewardT);
  const Vec2 counter = PanelStatus::instance->GetRewardPosition(RewardType::Coin);
  ResourceGainEffect::Show(label.position(), counter, RewardType::Coin, coins);

  // The rise and the fade run one after the other, so the label is up for about two seconds before
  // it is switched off.
  co_await Tween::LocalMoveY(label, kGainEndY, 1).SetEase(Ease::OutQuad);
  co_await Tween::Fade(canvasGroupGetCoin, 0, 1);
  label.SetActive(false);
}

// Brings the smith in line with his job and can be called again at any time, since it stops the
// running countdown before it starts another. His news mark gives way to a job: it shows only
// while he has none.
void PanelLobby::TotemBoxTime() {
  mBoxTime.Stop();
  const bool hasJob = SmithJob::isWroking();
  const bool hasNews = IsPastTutorial() && (ScenarioManager::CheckEventCondition(SubScenarioType::SMITH_LEVELUP) ||
                                            ScenarioManager::CheckEventCondition(SubScenarioType::TOTEM_MULTI));
  goTotemTalkBox->SetActive(hasJob);
  goNotiSmith->SetActive(!hasJob && hasNews);
  if (hasJob) {
    mBoxTime = StartRoutine(BoxTimeProcess());
  } else {
    smith->EndWork();
    smith->SetSculptrueState(0);
  }
}

Routine PanelLobby::BoxTimeProcess() {
  txtTotemBoxTime->SetActive(true);
  txtTotemComplete->SetActive(false);
  if (SmithJob::remainingSeconds() >= 1) smith->StartWork();
  // The time left is read afresh on each pass instead of being counted down here, so a job that
  // gets shorter meanwhile shows it at the next tick. A job with less than a second left skips the
  // loop and goes straight to the finished state.
  for (int left = SmithJob::remainingSeconds(); left >= 1; left = SmithJob::remainingSeconds()) {
    txtTotemBoxTime->SetText(SmithJob::TimeLeftText(left));
    smith->SetSculptrueState(SmithJob::progress());
    co_await Seconds(1);
  }
  smith->EndWork();
  smith->SetSculptrueState(1);
  txtTotemBoxTime->SetActive(false);
  txtTotemComplete->SetActive(true);
  ModuleText::Set(txtTotemComplete, kTextBoxFinished);
}

}  // namespace pomble
