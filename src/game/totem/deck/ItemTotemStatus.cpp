/*
 * Fills the status panel and carries out upgrades and ability re-rolls. ShowPartInfo is the
 * central redraw: it stores the totem, recomputes the deck totals and then shows either the totals
 * or the one totem with its buttons. Both server actions check their conditions locally first,
 * then end in OnTotemChanged, which loads the new record, redraws with it and tells the listener.
 * The button handlers work on the stored totem, so they need one to be shown.
 */
#include "game/totem/deck/ItemTotemStatus.h"

#include "game/battle/InDataStatus.h"
#include "game/core/GameTypes.h"
#include "game/core/ScenarioManager.h"
#include "game/data/ConfigData.h"
#include "game/data/Data_Totem.h"
#include "game/data/Data_TotemPrice.h"
#include "game/data/Data_TotemSet.h"
#include "game/data/Data_UserLevel.h"
#include "game/lobby/LobbyUnlocks.h"
#include "game/lobby/PanelStatus.h"
#include "game/lobby/SceneLobby.h"
#include "game/net/APIConnecter.h"
#include "game/state/UserInfoData.h"
#include "game/state/UserTotemData.h"
#include "game/state/UserTotemDeckData.h"
#include "game/totem/Feedback.h"
#include "game/totem/TotemDetails.h"
#include "game/totem/cards/CellStatusGroup.h"
#include "game/ui/ModuleLoading.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr int kTextMax = 183;
constexpr int kTextUpgrade = 198;
constexpr int kTextAtMaxLevel = 560;
constexpr int kTextPlayerLevelTooLow = 615;
constexpr int kTextNeedsLevel = 618;

/// What stands between a totem and its next level.
struct Upgrade {
  // The grade's limit takes precedence over the player's. With limits of 30 and 20, a totem at
  // level 20 is capped, but one at 30 is at its maximum and not capped.
  explicit Upgrade(const UserTotemData& totem)
      : price(Data_TotemPrice::GetData(totem.Level)->GetUpgradePrice(totem.totemData()->Grade)),
        isMax(totem.Level >= ConfigData::GetTotemMaxLevel(totem.totemData()->Grade)),
        isCapped(!isMax && totem.Level >= UserInfoData::me()->levelData()->MaxTotemLevel),
        isAffordable(UserInfoData::me()->Coin >= price) {}

  int price;
  // Must stay declared before isCapped, whose initialiser reads it, since members are initialised
  // in order of declaration.
  bool isMax;
  /// By the player's level.
  bool isCapped;
  bool isAffordable;
};

bool HasAbilities(const UserTotemData& totem) {
  return totem.totemData()->Grade > static_cast<int>(TotemGrade::Common);
}

// Depends on the grade alone, so levelling a totem does not change what a re-roll costs.
int RerollPrice(const UserTotemData& totem) { return ConfigData::GetTotemAbilityChangePrice(totem.totemData()->Grade); }

// Reports a shortage found locally, with no request sent.
void RefuseForLackOf(ServerState shortage) {
  APIConnecter::CommonFail(shortage);
  Feedback::Sound(SFXType::UIBtnDisable1);
}

}  // namespace

POMBLE_COMPONENT(ItemTotemStatus);

void ItemTotemStatus::Bind(Binder& bind) {
  BIND(goAllInfo, goPartInfo, txtAtkValueAll, txtHpValueAll, details);
  BIND(statusGroupList);
  BIND(goBtnUpgradeLock, goBtnUpgradeLevelLock, goBtnResetAbilityLock);
  BIND(txtUpgradeTitle, txtUpgradePrice, txtUpgradeLevel, txtResetAbilityPrice);
  bind.Field("btnUpgrade", imgUpgradeBtn);
  rtBtnUpgrade = bind.Click("btnUpgrade", {this, &ItemTotemStatus::UpgradeTotem})->node();
  goBtnResetAbility = bind.Click("btnResetAbility", {this, &ItemTotemStatus::RefreshTotemAbility})->node();
  // The level lock shares the upgrade handler, so pressing it gives the player the reason for the
  // refusal.
  bind.Click("goBtnUpgradeLevelLock", {this, &ItemTotemStatus::UpgradeTotem});
  bind.Click("goBtnResetAbilityLock", [] { Feedback::Sound(SFXType::UIBtnDisable1); });
  bind.Click("rtSetEffectBox", {this, &ItemTotemStatus::OnClickSetEffect});
  bind.Click("btnSetEffectInfo", {this, &ItemTotemStatus::OnClickSetEffectInfo});
}

void ItemTotemStatus::ShowPartInfo(const Shared<UserTotemData>& totem) {
  mTotem = totem;
  // Refreshed even when one totem is shown, so the deck totals already include a change made to
  // it.
  ShowTotalInfo();
  goAllInfo->SetActive(!totem);
  goPartInfo->SetActive(static_cast<bool>(totem));
  if (!totem) return;

  // Filled before ShowUpgrade, which may add the next level to the same details.
  details->SetData(totem);
  ShowUpgrade();
  SetResetAbilityButton(HasAbilities(*totem));
  txtResetAbilityPrice->SetText(Format("{0}", RerollPrice(*totem)));
}

void ItemTotemStatus::ShowTotalInfo() {
  const auto deck = UserTotemDeckData::GetData(DeckType::Current);
  const auto totals = InDataStatus::GetTotemDeckStatusData(*deck);
  txtAtkValueAll->SetText(Format("{0:F0}", totals.at(UnitStatus::AtkPower).StatusValue));
  txtHpValueAll->SetText(Format("{0:F0}", totals.at(UnitStatus::Hp).StatusValue));

  using enum StatusCategory;
  // The first group takes set effects from a different source than the others, and is filled
  // outside the loop for that reason.
  statusGroupList.front()->SetData(InDataStatus::GetTotemDeckSetEffectData(*deck), Set, true);
  int index = 1;
  // This order must match statusGroupList from its second entry on. Each group gets its own open
  // state back, so a redraw does not fold or unfold it.
  for (const StatusCategory category : {Atk, Hp, Spd, Res}) {
    const auto& group = statusGroupList.at(index++);
    group->SetData(totals, category, group->isOpen(), false);
  }
}

void ItemTotemStatus::ShowUpgrade() {
  const Upgrade upgrade(*mTotem);
  const bool isReady = !upgrade.isMax && !upgrade.isCapped && upgrade.isAffordable && rtBtnUpgrade->activeSelf();
  txtUpgradePrice->SetText(upgrade.isMax ? "-" : Format("{0}", upgrade.price));
  ModuleText::Set(txtUpgradeTitle, upgrade.isMax ? kTextMax : kTextUpgrade);
  rtBtnUpgrade->SetActive(!upgrade.isCapped);
  goBtnUpgradeLevelLock->SetActive(upgrade.isCapped);
  // The level lock replaces the plain lock, so the two are not shown together.
  if (upgrade.isCapped) {
    goBtnUpgradeLock->SetActive(false);
    // Asks about the level the totem would reach: at level 20 the text names the player level that
    // allows 21.
    const int level = Data_UserLevel::GetTotemUpgradeUnlockLevel(mTotem->Level + 1);
    txtUpgradeLevel->SetText(ModuleText::GetFormat(kTextNeedsLevel, level));
  }
  Feedback::SetUsable(imgUpgradeBtn, ConfigData::GetButtonColor(ButtonColor::Green), isReady);
  // The next level is previewed only when the upgrade could be bought right now.
  if (isReady) details->ShowNextLevel(*mTotem);
}

void ItemTotemStatus::SetUpgradeButton(bool isActive) {
  // The level lock wins: while it is on, neither the button nor the plain lock is switched on
  // here.
  const bool isCapped = goBtnUpgradeLevelLock->activeSelf();
  rtBtnUpgrade->SetActive(!isCapped && isActive);
  goBtnUpgradeLock->SetActive(!isCapped && !isActive);
  if (mTotem) ShowPartInfo(mTotem);
}

void ItemTotemStatus::SetResetAbilityButton(bool isActive) {
  goBtnResetAbility->SetActive(isActive);
  goBtnResetAbilityLock->SetActive(!isActive);
}

void ItemTotemStatus::UpgradeTotem() {
  // During the tutorial, upgrades work only from the scenario step that teaches them. Before it, a
  // press does nothing.
  const bool isTaught = ScenarioManager::curMainScenario() >= static_cast<int>(MainScenarioType::TUTO_TOTEM_UPGRADE_1);
  if (!IsPastTutorial() && !isTaught) return;

  const Upgrade upgrade(*mTotem);
  // The limits are checked before the coins, so a player who is short of coins still hears first
  // that the level cannot rise.
  if (upgrade.isMax) return Feedback::Refuse(kTextAtMaxLevel);
  if (upgrade.isCapped) return Feedback::Refuse(kTextPlayerLevelTooLow);
  if (!upgrade.isAffordable) {
    // A shortage during the tutorial ends the press without a message.
    if (IsPastTutorial()) RefuseForLackOf(ServerState::NeedCoin);
    return;
  }
  // The id is captured, not the record, so the reply applies to the totem that was upgraded even
  // if another is shown by then.
  const auto onUpgraded = Guarded([this, id = mTotem->ID] {
    OnTotemChanged(id);
    if (!IsPastTutorial()) SceneLobby::instance->CheckMainScenario();
  });
  APIConnecter::UpgradeTotem(mTotem->ID, WhileBusy(onUpgraded));
}

void ItemTotemStatus::RefreshTotemAbility() {
  // A common totem has no abilities to roll, whatever the tutorial has done to the buttons.
  if (!HasAbilities(*mTotem)) return Feedback::Sound(SFXType::UIBtnDisable1);
  // Re-rolls are paid for with Mat4, while upgrades cost coins.
  if (UserInfoData::me()->Mat4 < RerollPrice(*mTotem)) return RefuseForLackOf(ServerState::NeedMat);
  APIConnecter::RefreshTotemAbility(mTotem->ID, WhileBusy(Guarded([this, id = mTotem->ID] { OnTotemChanged(id); })));
}

void ItemTotemStatus::OnTotemChanged(std::int64_t id) {
  Feedback::Sound(SFXType::GetMiracle);
  // Stores the fresh record in mTotem, which is why the listener call below comes after it.
  ShowPartInfo(UserTotemData::GetData(id));
  PanelStatus::instance->UpdateInfo(true);
  OnUpgradeTotem(mTotem);
}

void ItemTotemStatus::OnClickSetEffect() {
  // The redraw is what makes the flipped flag visible.
  details->bShowSetDesc = !details->bShowSetDesc;
  ShowPartInfo(mTotem);
}

void ItemTotemStatus::OnClickSetEffectInfo() {
  Feedback::Sound(SFXType::Touch);
  // A totem whose category and grade have no set gives only the sound.
  if (const auto set = Data_TotemSet::GetData(mTotem->totemData()->Category, mTotem->totemData()->Grade)) {
    SceneLobby::instance->ShowStatusInfo(set->Name, set->Desc);
  }
}

}  // namespace pomble
