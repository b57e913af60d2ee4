/*
 * Adds the player's level, follower progress and material counters to the common status bar, and
 * turns clicks on the profile and the currencies into lobby dialogs. On creation the bar publishes
 * itself as `instance` and subscribes MakeRoom to the opening of DialogInfo, so that dialog clears
 * the bar without knowing it. The materials are a group with its own fade, which is why MakeRoom
 * hides them in a separate call. The links to the store and the profile open only once the
 * tutorial is past.
 */
#include "game/lobby/PanelStatus.h"

#include "game/core/ScenarioManager.h"
#include "game/core/SoundManager.h"
#include "game/lobby/LobbyUnlocks.h"
#include "game/lobby/SceneLobby.h"
#include "game/state/UserInfoData.h"
#include "game/ui/DialogInfo.h"
#include "game/ui/ModuleText.h"
#include "game/ui/UINumberText.h"

namespace pomble {
namespace {

constexpr int kTextTopLevel = 183;

// Pairs each material with the name its counter is bound by. Bind walks this table, so a further
// material needs an entry here to get a counter.
constexpr std::pair<RewardType, std::string_view> kMaterialNames[] = {
    {RewardType::Mat1, "mat1"}, {RewardType::Mat2, "mat2"}, {RewardType::Mat3, "mat3"}, {RewardType::Mat4, "mat4"}};

}  // namespace

POMBLE_COMPONENT(PanelStatus);

void PanelStatus::Bind(Binder& bind) {
  StatusBar::Bind(bind);
  BIND(txtLevel, txtTotalFollower, txtFollower, imgFolllowerProgress);
  bind.Field("rtResourceGroup", mMaterials.fade);
  for (const auto& [type, name] : kMaterialNames) bind.Field(name, mCounters[type]);
  bind.Click("rtProfile", {this, &PanelStatus::OnClickProfile});
  bind.Click("coin", Guarded([this] { OnClickCurrency(RewardType::Coin); }));
  bind.Click("gem", Guarded([this] { OnClickCurrency(RewardType::Gem); }));
}

void PanelStatus::OnCreate() {
  instance = this;
  DialogInfo::onOpening.Add({this, &PanelStatus::MakeRoom});
  StatusBar::OnCreate();
}

void PanelStatus::SetProfile() {
  const auto me = UserInfoData::me();
  const auto level = me->levelData();
  const bool isTop = me->Level >= Data_UserLevel::max()->Level;
  txtLevel->SetText(std::to_string(me->Level));
  txtTotalFollower->SetText(std::to_string(me->Follower));
  // TotalFollower is the count at which the level is complete and NeedFollower the span of the
  // level. With 500 and 200, a player with 450 followers lacks 50, and the bar stands at 1 - 50 /
  // 200 = 0.75. At the top level it is simply full.
  const auto missing = static_cast<float>(level->TotalFollower - me->Follower);
  imgFolllowerProgress->fillAmount = isTop ? 1 : Clamp01(1 - missing / static_cast<float>(level->NeedFollower));
  txtFollower->SetActive(isTop);
  ModuleText::Set(txtFollower, kTextTopLevel);
}

void PanelStatus::MakeRoom() {
  HideAll(0.1f);
  HideResourceGroup(0.2f);
}

void PanelStatus::ShowResourceGroup(float time) {
  // The tutorial is tested first, so Show is not even called before that step is complete. The
  // amounts are set only when Show answers true.
  if (ScenarioManager::IsComplete(MainScenarioType::TUTO_TIERUP_4) && Show(mMaterials, time)) SetResource(false);
}

void PanelStatus::OnClickCurrency(RewardType type) {
  // This check comes before the sound, so a click while the player is leaving the lobby is silent.
  // A click that merely finds the link closed is still heard.
  if (SUIPanel::ignoreBackPress) return;
  SoundManager::instance()->PlaySFX(SFXType::UIBtn);
  if (!IsPastTutorial() || !mIsEnableLink) return;
  SceneLobby::instance->ShowStore(type == RewardType::Coin ? StoreCategory::Coin : StoreCategory::Gem);
}

void PanelStatus::OnClickProfile() {
  SoundManager::instance()->PlaySFX(SFXType::UIBtn);
  if (IsPastTutorial()) SceneLobby::instance->ShowProfile();
}

}  // namespace pomble
