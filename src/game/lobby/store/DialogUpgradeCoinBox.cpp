/*
 * Shows the current coin box with the price and gain of the next one, and buys the upgrade.
 * ShowInfo redraws everything from the user's record, using ShowPrice for the materials and the
 * lock and ShowValues for the figures. OnClickUpgrade tests the conditions once more and calls the
 * server; its callback goes back through UpdateInfo, so the new level appears by the same path.
 * The row of the current box holds the price and the required level for leaving it.
 */
#include "game/lobby/store/DialogUpgradeCoinBox.h"

#include <array>

#include "game/core/ResourceLobby.h"
#include "game/core/SoundManager.h"
#include "game/data/ConfigData.h"
#include "game/data/Data_CoinBox.h"
#include "game/lobby/LobbyCoinBox.h"
#include "game/lobby/PanelStatus.h"
#include "game/lobby/SceneLobby.h"
#include "game/lobby/store/TintButton.h"
#include "game/net/APIConnecter.h"
#include "game/state/UserInfoData.h"
#include "game/ui/ModuleBlurPanel.h"
#include "game/ui/ModuleLoading.h"
#include "game/ui/ModuleText.h"
#include "game/ui/ModuleToast.h"
#include "game/ui/NativeImage.h"

namespace pomble {
namespace {

constexpr int kTextUpgrade = 109;
constexpr int kTextTopLevel = 183;
constexpr int kTextAlreadyTop = 555;
constexpr int kTextTitle = 614;
constexpr int kTextLevelTooLow = 615;

constexpr Color kShort = Color::Rgb(0xc33535);
constexpr Color kEnough = Color::Rgb(0xa3ff4b);
constexpr int kHour = 3600;

Shared<Data_CoinBox> CurrentBox() { return Data_CoinBox::GetData(UserInfoData::me()->CoinBoxLevel); }
bool IsTop(const Data_CoinBox& box) { return box.BoxID >= Data_CoinBox::max()->BoxID; }
bool HasLevelFor(const Data_CoinBox& box) { return UserInfoData::me()->Level >= box.NeedLevel; }

}  // namespace

POMBLE_COMPONENT(DialogUpgradeCoinBox);

void DialogUpgradeCoinBox::Bind(Binder& bind) {
  BIND(txtTitle, txtMaxValue, txtBonusValue, txtSpeedValue, txtBtn, txtLock, txtMats, imgCoinbox, goBtnLock);
  bind.Field("goBtnUpgrade", imgBtn);
  bind.Click("goBtnUpgrade", {this, &DialogUpgradeCoinBox::OnClickUpgrade});
  // The lock shares the handler of the upgrade button, so tapping it tells the player what is
  // lacking.
  bind.Click("goBtnLock", {this, &DialogUpgradeCoinBox::OnClickUpgrade});
}

void DialogUpgradeCoinBox::UpdateInfo() {
  PopupDialog::UpdateInfo();
  ShowInfo();
}

void DialogUpgradeCoinBox::ShowInfo() {
  const auto box = CurrentBox();
  txtTitle->SetText(ModuleText::GetFormat(kTextTitle, box->BoxID));
  ShowNative(*imgCoinbox, ResourceLobby::GetCoinBoxSprite(box->BoxID));
  ShowPrice(*box, IsTop(*box));
  ShowValues(*box);

  SceneLobby::instance->panelBlur->SetBlurPanel(true, {this, &DialogUpgradeCoinBox::BackPress}).SetDefault();
  PanelStatus::instance->ShowAll(0.1f);
  PanelStatus::instance->ShowResourceGroup(0.2f);
}

void DialogUpgradeCoinBox::ShowPrice(const Data_CoinBox& box, bool isTop) {
  const auto me = UserInfoData::me();
  const std::array owned{me->Mat1, me->Mat2, me->Mat3};
  const std::array needed{box.NeedMat1, box.NeedMat2, box.NeedMat3};
  for (size_t i = 0; i < owned.size(); ++i) {
    // The owned amount is capped at the need: 50 of 30 reads 30/30 in the colour for enough, 12 of
    // 30 reads 12/30 in the colour for too little. The top box has no price and shows dashes.
    txtMats[i]->SetText(isTop ? "-" : Format("{0:D}/{1:D}", std::min(owned[i], needed[i]), needed[i]));
    txtMats[i]->color = isTop ? kWhite : owned[i] < needed[i] ? kShort : kEnough;
  }
  // The top box is not locked whatever its NeedLevel, so its button stays visible with the top
  // level text.
  const bool isLocked = !isTop && !HasLevelFor(box);
  goBtnLock->SetActive(isLocked);
  imgBtn->SetActive(!isLocked);
  txtLock->SetText(std::to_string(box.NeedLevel));
  ModuleText::Set(txtBtn, isTop ? kTextTopLevel : kTextUpgrade);
}

void DialogUpgradeCoinBox::ShowValues(const Data_CoinBox& box) {
  // The next row is looked up only when this holds. It relies on box IDs without gaps, and on
  // isUpgradable being false for the top box, which has no row after it.
  const bool canUpgrade = LobbyCoinBox::isUpgradable() && HasLevelFor(box);
  const auto show = [&](const Ref<Text>& label, auto valueOf) {
    label->SetText(canUpgrade ? Format("{0}<color=#ccff55><size=15>▶</size>{1}</color>", valueOf(box),
                                       valueOf(*Data_CoinBox::GetData(box.BoxID + 1)))
                              : valueOf(box));
  };
  show(txtMaxValue, [](const Data_CoinBox& row) { return std::to_string(row.MaxCoin); });
  // The bonus is stored as a fraction, so 0.15 reads 15%.
  show(txtBonusValue, [](const Data_CoinBox& row) { return Format("{0:F0}%", row.BonusCoin * 100); });
  // Given as coins per hour, for the present state only, with no value for the next box beside it.
  txtSpeedValue->SetText(std::to_string(ConfigData::GetCoinPerSec(kHour)));
  TintButton(*imgBtn, *txtBtn, canUpgrade, ButtonColor::Green);
}

// Refusals are tested from the most final to the most easily mended, so the player hears of one
// obstacle at a time. They all run on to the disabled sound at the end, which the upgrade itself
// skips by returning.
void DialogUpgradeCoinBox::OnClickUpgrade() {
  const auto box = CurrentBox();
  if (IsTop(*box)) {
    ModuleToast::Show(kTextAlreadyTop);
  } else if (!HasLevelFor(*box)) {
    ModuleToast::Show(kTextLevelTooLow);
  } else if (!LobbyCoinBox::isUpgradable()) {
    APIConnecter::CommonFail(ServerState::NeedMat);
  } else {
    SoundManager::instance()->PlaySFX(SFXType::UIBtn);
    return APIConnecter::UpgradeCoinBox(WhileBusy(Guarded([this] {
      SoundManager::instance()->PlaySFX(SFXType::GetRewardT);
      // The status bar is refreshed along with the dialog, since the upgrade has used up materials
      // that it displays.
      PanelStatus::instance->UpdateInfo(true);
      UpdateInfo();
    })));
  }
  SoundManager::instance()->PlaySFX(SFXType::UIBtnDisable2);
}

void DialogUpgradeCoinBox::BackPress() {
  // ShowInfo brought the resource group up for the price, so it is put away before closing.
  PanelStatus::instance->HideResourceGroup(0.2f);
  Close();
}

}  // namespace pomble
