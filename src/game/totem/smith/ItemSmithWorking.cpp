/*
 * Shows the smith's job, either as a running countdown or as finished. UpdateInfo chooses between
 * ShowDone and the BoxTimeProcess routine, which refreshes time, price, sculpture and animation
 * each second and goes on to EndProcess when the time is up. A tap in the last stretch raises the
 * lobby's touchCount, which SmithJob takes off the time left, and restarts the routine to show it
 * at once. The puppet's animation action calls HitTotem, which shakes the sculpture and throws
 * chips.
 */
#include "game/totem/smith/ItemSmithWorking.h"

#include "game/core/AnimationAction.h"
#include "game/core/NameHash.h"
#include "game/core/ResourceLobby.h"
#include "game/core/SUtil.h"
#include "game/data/ConfigData.h"
#include "game/data/DataManager.h"
#include "game/data/Data_Config.h"
#include "game/lobby/SceneLobby.h"
#include "game/net/Infra.h"
#include "game/state/UserInfoData.h"
#include "game/totem/Feedback.h"
#include "game/totem/smith/SmithJob.h"
#include "game/totem/smith/UIEffect_TotemFrag.h"
#include "game/ui/ModuleText.h"
#include "model/rules/Prices.h"

namespace pomble {
namespace {

constexpr int kTextFinished = 189;
constexpr Vec2 kSculpturePos{-3.9f, -38.45f};
constexpr int kTapsForAchievement = 30;
/// Where in the hard stroke the mallet is about to fall.
constexpr float kStrikeFraction = 0.4f;

int SpurtSeconds() { return Data_Config::GetInt(ConfigType::SMITH_SPURT_TIME); }

}  // namespace

POMBLE_COMPONENT(ItemSmithWorking);

void ItemSmithWorking::Bind(Binder& bind) {
  BIND(rtWorkingGroup, rtButtonGroup, puppet, imgSculpture, btnFastOpen, objFrag1, objFrag2, btnOpenBox, goDone,
       goSpurt);
  BIND(txtRemainTime, txtFastOpenPrice, imgProgress, fragList);
  bind.Click("btnWorkSmith", {this, &ItemSmithWorking::OnClickWorkSmith});
  puppet->node().Get<AnimationAction>()->action0 = {this, &ItemSmithWorking::HitTotem};
}

void ItemSmithWorking::UpdateInfo() {
  for (const auto& frag : fragList) frag->SetActive(false);
  if (SmithJob::remainingSeconds() < 1) return ShowDone();
  RestartTimer();
}

void ItemSmithWorking::RestartTimer() {
  // The old routine has to go first, or two of them would update the same widgets.
  mTimer.Stop();
  mTimer = StartRoutine(BoxTimeProcess());
}

Routine ItemSmithWorking::BoxTimeProcess() {
  btnFastOpen->SetActive(true);
  btnOpenBox->SetActive(false);
  goDone->SetActive(false);
  // The time left is asked for again in each round, not counted down here, so that taps and the
  // server clock are taken into account.
  for (int left = SmithJob::remainingSeconds(); left >= 1; left = SmithJob::remainingSeconds()) {
    txtRemainTime->SetText(SmithJob::TimeLeftText(left));
    const int price = FastOpenPrice(DataManager::tables(), left);
    txtFastOpenPrice->SetText(Format("{0}", price));
    Feedback::SetUsable(btnFastOpen, ConfigData::GetButtonColor(ButtonColor::Gem), UserInfoData::me()->Mat4 >= price);
    SetSculptrueState(SmithJob::progress());
    puppet->Play(left > SpurtSeconds() ? NameHash::ANIM_UISMITH_WORK : NameHash::ANIM_UISMITH_HARDWORK);
    goSpurt->SetActive(left < SpurtSeconds());
    co_await Seconds(1);
  }
  EndProcess();
}

void ItemSmithWorking::ShowDone() {
  mTimer.Stop();
  puppet->Play(NameHash::ANIM_UISMITH_COMPLETE);
  ModuleText::Set(txtRemainTime, kTextFinished);
  SetSculptrueState(1);
  btnFastOpen->SetActive(false);
  btnOpenBox->SetActive(true);
  goDone->SetActive(true);
  goSpurt->SetActive(false);
}

void ItemSmithWorking::EndProcess() {
  ShowDone();
  // Clears a shake left by the last blow, which would otherwise run on under the scaling that
  // follows.
  ResetSculpture();
  imgSculpture->node().SetScale(0.85f);
  Tween::Scale(imgSculpture, 1, 1).SetEase(Ease::OutElastic);
}

void ItemSmithWorking::SetSculptrueState(float progress) {
  // One fragment shows from stage 1 and the second from stage 2. A progress of 0.5 is stage 1, so
  // only the first is seen.
  const int stage = SmithJob::StageOf(progress);
  objFrag1->SetActive(stage > 0);
  objFrag2->SetActive(stage > 1);
  imgSculpture->sprite = ResourceLobby::GetSculptureSprite(stage);
  imgProgress->fillAmount = progress;
}

void ItemSmithWorking::ResetSculpture() {
  // Killing a shake halfway leaves the sculpture off its place, so position and scale are put back
  // by hand.
  Tween::KillAll(imgSculpture->node());
  imgSculpture->node().SetAnchoredPosition(kSculpturePos);
  imgSculpture->node().SetScale(1);
}

void ItemSmithWorking::OnClickWorkSmith() {
  const int left = SmithJob::remainingSeconds();
  // Taps count only while the job is unfinished and less than the spurt time is left.
  if (left <= 0 || left >= SpurtSeconds()) return;
  int& touchCount = SceneLobby::instance->touchCount;
  // The flag is set only once the count has passed the threshold, since the left side is tested
  // first; after that this component does not report again.
  if (touchCount > kTapsForAchievement && !std::exchange(mIsTouch, true)) Infra::ReportAchieve(AchieveType::ASAP, 1);
  // Raised before the restart, so that the routine's first round already shows the shorter time.
  ++touchCount;
  puppet->Play(NameHash::ANIM_UISMITH_HARDWORK, kStrikeFraction);
  RestartTimer();
}

void ItemSmithWorking::HitTotem() {
  Feedback::Sound(SUtil::Random() ? SFXType::WoodHit1 : SFXType::WoodHit2);
  ResetSculpture();
  Tween::Shake(imgSculpture, 0.1f, {.strength = {30, 0}, .vibrato = 45, .randomness = 0});
  for (int chips = SUtil::Random() ? 3 : 4; chips > 0; --chips) {
    // Goes round the list, so that successive chips use different nodes and one still flying is
    // reused last. With 10 in the list and the index at 8, the next are 9, 0 and 1.
    mFragIndex = (mFragIndex + 1) % fragList.size();
    fragList[mFragIndex]->Show();
  }
}

}  // namespace pomble
