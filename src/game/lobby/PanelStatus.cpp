#include "game/lobby/PanelStatus.h"

#include "game/core/ScenarioManager.h"
#include "game/core/SoundManager.h"
#include "game/lobby/LobbyUnlocks.h"
#include "game/net/FailureHooks.h"
#include "game/state/UserInfoData.h"
#include "game/ui/DialogInfo.h"
#include "game/ui/ModuleText.h"
#include "game/ui/ResourceGainEffect.h"
#include "game/ui/UINumberText.h"

namespace pomble {
namespace {

constexpr int kTextTopLevel = 183;

constexpr std::pair<RewardType, std::string_view> kCounterNames[] = {
    {RewardType::Coin, "coin"}, {RewardType::Gem, "gem"},   {RewardType::Mat1, "mat1"},
    {RewardType::Mat2, "mat2"}, {RewardType::Mat3, "mat3"}, {RewardType::Mat4, "mat4"}};

int Balance(RewardType type) { return UserInfoData::me()->GetUserDataByRewardType(type); }

}  // namespace

POMBLE_COMPONENT(PanelStatus);

void PanelStatus::Bind(Binder& bind) {
  BIND(rtProfile, txtLevel, txtTotalFollower, txtFollower, imgFolllowerProgress, rtAddIconCoin, rtAddIconGem);
  bind.Field("rtProfile", mProfile.fade);
  bind.Field("rtCoinGroup", mCoins.fade);
  bind.Field("rtResourceGroup", mMaterials.fade);
  for (const auto& [type, name] : kCounterNames) bind.Field(name, mCounters[type]);
  bind.Click("rtProfile", {this, &PanelStatus::OnClickProfile});
  bind.Click("coin", Guarded([this] { OnClickCurrency(RewardType::Coin); }));
  bind.Click("gem", Guarded([this] { OnClickCurrency(RewardType::Gem); }));
}

void PanelStatus::OnCreate() {
  instance = this;
  DialogInfo::onOpening.Add({this, &PanelStatus::MakeRoom});
  ResourceGainEffect::onLanded.Add({this, &PanelStatus::PlayEffect});
  FailureHooks::refreshStatus = Guarded([this] { UpdateInfo(true); });
  if (!UserInfoData::me()) return;
  SetStoreLink(IsPastTutorial());
  for (const auto& icon : {rtAddIconCoin, rtAddIconGem}) icon->SetActive(mIsEnableLink);
}

void PanelStatus::UpdateInfo(bool isAnim) {
  SetProfile();
  SetResource(isAnim);
}

void PanelStatus::SetProfile() {
  const auto me = UserInfoData::me();
  const auto level = me->levelData();
  const bool isTop = me->Level >= Data_UserLevel::max()->Level;
  txtLevel->SetText(std::to_string(me->Level));
  txtTotalFollower->SetText(std::to_string(me->Follower));
  const auto missing = static_cast<float>(level->TotalFollower - me->Follower);
  imgFolllowerProgress->fillAmount = isTop ? 1 : Clamp01(1 - missing / static_cast<float>(level->NeedFollower));
  txtFollower->SetActive(isTop);
  ModuleText::Set(txtFollower, kTextTopLevel);
}

void PanelStatus::SetResource(bool isAnim) {
  for (const auto& [type, counter] : mCounters) {
    isAnim ? counter->UpdateInfo(Balance(type)) : counter->SetNumberText(Balance(type));
  }
}

void PanelStatus::ShowAll(float time) {
  ShowProfile(time);
  ShowCoinGroup(time);
}

void PanelStatus::HideAll(float time) {
  HideProfile(time);
  HideCoinGroup(time);
}

void PanelStatus::MakeRoom() {
  HideAll(0.1f);
  HideResourceGroup(0.2f);
}

void PanelStatus::ShowProfile(float time) {
  if (Show(mProfile, time)) SetProfile();
}

void PanelStatus::ShowCoinGroup(float time) {
  if (Show(mCoins, time)) SetResource(false);
}

void PanelStatus::ShowResourceGroup(float time) {
  if (ScenarioManager::IsComplete(MainScenarioType::TUTO_TIERUP_4) && Show(mMaterials, time)) SetResource(false);
}

bool PanelStatus::Show(Group& group, float time) {
  if (std::exchange(group.isShown, true)) return false;
  group.fade->SetActive(true);
  group.fade->node().SetAnchoredY(group.hiddenY);
  Slide(group, time);
  return true;
}

void PanelStatus::Hide(Group& group, float time) {
  if (!std::exchange(group.isShown, false)) return;
  const auto counters = group.fade->node().GetAllInChildren<UINumberText>();
  if (!counters.empty()) SoundManager::instance()->EndLoop(SFXType::RisingCoin, 0.1f);
  Slide(group, time).OnComplete(Unowned([fade = group.fade, counters] {
    fade->SetActive(false);
    for (const auto& counter : counters) counter->effect->SetActive(false);
  }));
}

Tween PanelStatus::Slide(const Group& group, float time) {
  Tween::KillAll(group.fade);
  Tween::KillAll(group.fade->node());
  Tween::AnchorPosY(group.fade, group.isShown ? group.shownY : group.hiddenY, time).SetEase(Ease::OutCubic);
  return Tween::Fade(group.fade, group.isShown ? 1 : 0, time).SetEase(Ease::OutCubic);
}

void PanelStatus::PlayEffect(RewardType type) {
  if (!mCounters.contains(type)) return;
  mCounters.at(type)->UpdateInfo(Balance(type));
  mCounters.at(type)->PlayEffect();
}

Vec2 PanelStatus::GetRewardPosition(RewardType type) const {
  return mCounters.contains(type) ? mCounters.at(type)->node().Find("imgIcon")->position() : Vec2{};
}

void PanelStatus::SetStoreLink(bool isEnable) {
  mIsEnableLink = isEnable;
  for (const auto& icon : {rtAddIconCoin, rtAddIconGem}) {
    Tween::KillAll(icon);
    if (isEnable) {
      icon->SetActive(true);
      icon->SetScale(0.1f);
      Tween::Scale(icon, 0.8f, 0.2f).SetEase(Ease::OutCirc);
    } else {
      Tween::Scale(icon, 0, 0.15f).SetEase(Ease::OutCirc).OnComplete(Guarded([icon] { icon->SetActive(false); }));
    }
  }
}

void PanelStatus::OnClickCurrency(RewardType) {
  if (SUIPanel::ignoreBackPress) return;
  SoundManager::instance()->PlaySFX(SFXType::UIBtn);
}

void PanelStatus::OnClickProfile() { SoundManager::instance()->PlaySFX(SFXType::UIBtn); }

}  // namespace pomble
