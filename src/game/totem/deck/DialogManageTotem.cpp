/*
 * Runs the totem dialog from opening to closing: it fills the panels, slides them in and out,
 * handles taps and saves the deck. UpdateInfo first copies the Me deck into the Current deck,
 * which then serves as the working copy for drawing and editing. Taps and drags share
 * selectedTotemData, while mManageMode decides whether a tap selects a totem or ticks it for sale.
 * On closing, the save comes first, then the slide-out, and the base class's BackPress last.
 */
#include "game/totem/deck/DialogManageTotem.h"

#include "game/core/GameManager.h"
#include "game/core/PrefsHelper.h"
#include "game/data/ConfigData.h"
#include "game/data/Data_Totem.h"
#include "game/lobby/FieldAltar.h"
#include "game/lobby/LobbyUnlocks.h"
#include "game/lobby/PanelStatus.h"
#include "game/lobby/SceneLobby.h"
#include "game/net/APIConnecter.h"
#include "game/net/Infra.h"
#include "game/state/UserTotemDeckData.h"
#include "game/totem/Feedback.h"
#include "game/totem/cards/CellStatusGroup.h"
#include "game/totem/deck/ItemTotemCursor.h"
#include "game/totem/deck/ItemTotemInven.h"
#include "game/totem/deck/ItemTotemSlot.h"
#include "game/totem/deck/ItemTotemStatus.h"
#include "game/totem/deck/LobbyTotemGroup.h"
#include "game/ui/ModuleBlurPanel.h"
#include "game/ui/ModuleLoading.h"

namespace pomble {
namespace {

constexpr int kTextEquippedNotForSale = 622;

constexpr float kAppearTime = 0.4f;
constexpr float kDisappearTime = 0.2f;
constexpr float kLockFadeTime = 0.2f;
constexpr float kWideRatio = 2;
constexpr float kMenuHiddenX = 240;
constexpr float kMenuY = -12.5f;
constexpr float kHiddenY = -80;
constexpr Vec2 kBackButtonPos{70, 60};
constexpr float kFloorsAlpha = 0.35f;
constexpr float kFloorsAlphaWithBody = 0.7f;

Shared<UserTotemDeckData> CurrentDeck() { return UserTotemDeckData::GetData(DeckType::Current); }

void ReportDeckAchievements() {
  using enum AchieveType;
  // Floors count from 0, so a body on floor 1 means a pole of two. With bodies on floors 0 to 2,
  // Double and Triple are reported; floor 0 alone reports nothing.
  for (const auto& [floor, type] : {std::pair(1, Double), {2, Triple}, {3, FourTotem}, {4, TotemStraightFlush}}) {
    if (CurrentDeck()->GetTotem(floor, TotemType::Body) != 0) Infra::ReportAchieve(type, 1);
  }
}

}  // namespace

POMBLE_COMPONENT(DialogManageTotem);

void DialogManageTotem::Bind(Binder& bind) {
  BIND(itemTotemStatus, itemTotemInven, itemTotemCursor, totemSlotList, poles, rtAllStat);
  bind.Field("floorGroup", totemGroup);
  rtBtnBack = bind.Click("btnBack", {this, &DialogManageTotem::BackPress})->node();
  bind.Click("btnEmpty", {this, &DialogManageTotem::OnClickEmpty});
  bind.Click("btnSell", {this, &DialogManageTotem::OnClickSell});
  bind.Click("btnCancel", {this, &DialogManageTotem::OnClickCancel});

  itemTotemCursor->OnDragCallback = {this, &DialogManageTotem::OnDragCursor};
  itemTotemCursor->OnEnterCursor = {this, &DialogManageTotem::OnEnterCursor};
  itemTotemCursor->OnDropCallback = {this, &DialogManageTotem::OnDropCursor};
  itemTotemStatus->OnUpgradeTotem = Guarded([this](const Shared<UserTotemData>& totem) {
    // The selection must follow the totem handed back by the upgrade before the pole and the
    // inventory are drawn again.
    selectedTotemData = totem;
    UpdateTotemImage();
    itemTotemInven->UpdateInven();
  });
}

void DialogManageTotem::UpdateInfo() {
  CellStatusGroup::OnClickSetInfoCallback = {SceneLobby::instance.get(), &SceneLobby::ShowInfo};
  ConfigData::CloseNoti(PrefsType::NOTI_ALTAR);
  selectedTotemData = nullptr;
  mSelectTotemDataList.Clear();
  mManageMode = TotemManageMode::Default;
  // Edits left over from a visit that was not saved are overwritten here. This must come before
  // UpdateTotemSlot, which cleans up and draws the Current deck.
  CurrentDeck()->CopyData(UserTotemDeckData::GetData(DeckType::Me));
  UpdateTotemSlot();
  // The tutorial puts the tabs away for its one visit.
  itemTotemInven->SetFiltersHidden(false);
  itemTotemInven->ChangeFilter(TotemType::None);
  ShowInfo();
  // Comes last, when the slots, the inventory and the panels are already filled.
  if (!IsPastTutorial()) SceneLobby::instance->CheckMainScenario();
}

void DialogManageTotem::ShowInfo() {
  SceneLobby::instance->panelBlur->SetBlurPanel(true).SetSideOnly();
  PanelStatus::instance->ShowResourceGroup(0.2f);
  PanelStatus::instance->ShowAll(0.1f);
  itemTotemStatus->ShowPartInfo(selectedTotemData);
  itemTotemInven->UpdateInven();
}

void DialogManageTotem::UpdateTotemSlot() {
  const auto deck = CurrentDeck();
  for (int slot = 0; slot < UserTotemDeckData::kSlots; ++slot) {
    // The deck may name a totem that can no longer be found. Its slot is emptied before anything
    // draws the deck.
    if (!UserTotemData::GetData((*deck)[slot])) deck->Set(slot, 0);
  }
  for (int floor = 0; floor < std::ssize(totemSlotList); ++floor) {
    totemSlotList[floor]->Init(floor);
    for (const TotemType type : kTotemParts) poles->totemList.at(floor)->SelectEffect(type, false);
  }
  UpdateTotemImage();
}

void DialogManageTotem::UpdateTotemImage() {
  for (const auto& slot : totemSlotList) slot->SetData(*CurrentDeck());
  poles->SetAllTotem(CurrentDeck());
}

/// The floors are laid out in sprite pixels, and stay over the pole whatever the window's shape and the altar's pose.
void DialogManageTotem::LateUpdate() {
  // The lowest floor anchors the whole group, so the pole must have at least one.
  const Node& foot = poles->totemList.front()->node();
  totemGroup->node().SetPosition(foot.position());
  // Dividing by the dialog's own x axis takes out its scale. If the foot's axis is 2, the dialog's
  // 0.01 and a unit 100 pixels, the group's scale is 2 / 0.01 / 100 = 2.
  totemGroup->node().SetScale(foot.transform().xAxis.x / node().transform().xAxis.x / Sprite::kPixelsPerUnit);
}

void DialogManageTotem::AppearEffect(bool isShow) {
  // If the dialog is shown again during a slide-out, the old routine would otherwise run on to its
  // end and call SUIPanel::BackPress.
  showEffect.Stop();
  // Tweens left from the opposite slide would pull the same nodes the other way.
  for (const NodeArg part : {NodeArg(rtBtnBack), {itemTotemInven}, {itemTotemStatus}, {rtAllStat}})
    Tween::KillAll(*part);
  if (isShow) return SlideIn();
  showEffect = StartRoutine(CoSlideOut());
}

void DialogManageTotem::SlideIn() {
  const bool isWide = GameManager::instance->screenRatio > kWideRatio;
  const float menuTargetX = isWide ? 275 : 220;
  const float allstatTargetY = isWide ? 52 : 68;
  // The start is set outright, since a slide-out that was cut short can leave the panels anywhere.
  // On a wide screen the inventory then goes from x 240 to -275, and the status panel mirrors it.
  itemTotemInven->node().SetAnchoredPosition({kMenuHiddenX, kMenuY});
  itemTotemStatus->node().SetAnchoredPosition({-kMenuHiddenX, kMenuY});
  for (const Tween& tween : {Feedback::SlideY(rtBtnBack, {kBackButtonPos.x, kHiddenY}, kBackButtonPos.y, kAppearTime),
                             Feedback::SlideY(rtAllStat, {0, kHiddenY}, allstatTargetY, kAppearTime),
                             Tween::AnchorPosX(itemTotemInven, -menuTargetX, kAppearTime),
                             Tween::AnchorPosX(itemTotemStatus, menuTargetX, kAppearTime)}) {
    tween.SetEase(Ease::OutCubic);
  }
  FadeFloors(kFloorsAlpha, kAppearTime);
  totemGroup->blocksTouches = true;
}

Routine DialogManageTotem::CoSlideOut() {
  SceneLobby::instance->panelBlur->SetBlurPanel(false);
  PanelStatus::instance->ShowProfile(0.1f);
  SceneLobby::instance->altar->SetTotemManageMode(false);
  for (const Tween& tween :
       {Tween::AnchorPosY(rtBtnBack, kHiddenY, kDisappearTime), Tween::AnchorPosY(rtAllStat, kHiddenY, kDisappearTime),
        Tween::AnchorPosX(itemTotemInven, kMenuHiddenX, kDisappearTime),
        Tween::AnchorPosX(itemTotemStatus, -kMenuHiddenX, kDisappearTime)}) {
    tween.SetEase(Ease::OutSine);
  }
  FadeFloors(0, kDisappearTime);
  // Touches on the floors stop at once, not when the fade ends, so no new drag starts from them on
  // the way out.
  totemGroup->blocksTouches = false;
  // Matches the length of the tweens above, so the panel stays up until they have played.
  co_await Seconds(kDisappearTime);
  itemTotemCursor->LetGo();
  poles->DefaultMode();
  // Calls the base class by name, because this class's BackPress would save again and start
  // another slide-out.
  SUIPanel::BackPress();
}

void DialogManageTotem::FadeFloors(float alpha, float seconds) {
  // An earlier fade still running would compete for the same alpha.
  Tween::KillAll(totemGroup);
  Tween::Fade(totemGroup, alpha, seconds);
}

void DialogManageTotem::ShowLockedFloors(bool isShow) {
  // With a body in hand the floors rise from 0.35 to 0.7 and show their locks; otherwise both go
  // back.
  FadeFloors(isShow ? kFloorsAlphaWithBody : kFloorsAlpha, kLockFadeTime);
  for (const auto& slot : totemSlotList) slot->FadeLock(isShow, kLockFadeTime);
}

void DialogManageTotem::Select(const Shared<UserTotemData>& totem) {
  selectedTotemData = totem;
  itemTotemStatus->ShowPartInfo(totem);
}

void DialogManageTotem::OnClickInvenTotem(const Shared<UserTotemData>& totem) {
  Feedback::Sound(SFXType::Touch);
  // In Default mode a tap selects. In Sell mode it ticks or unticks, except that an equipped totem
  // is refused.
  if (mManageMode == TotemManageMode::Default) {
    selectedTotemData = totem;
  } else if (CurrentDeck()->IsEquip(totem->ID)) {
    Feedback::Refuse(kTextEquippedNotForSale);
  } else if (!mSelectTotemDataList.Remove(*totem)) {
    mSelectTotemDataList.Add(totem);
  }
  poles->SelectMode(-1, TotemType::None);
  itemTotemInven->UpdateInfo();
  // A tap in Sell mode leaves the selection alone, so the panel goes on showing the totem selected
  // earlier.
  itemTotemStatus->ShowPartInfo(selectedTotemData);
}

void DialogManageTotem::OnClickSlotTotem(std::int64_t totemID, int floor) {
  Feedback::Sound(SFXType::Touch);
  // The id must be that of an existing totem, as the next line reads its row at once.
  Select(UserTotemData::GetData(totemID));
  poles->SelectMode(floor, selectedTotemData->totemData()->totemType());
  itemTotemInven->MoveTotem(selectedTotemData);
}

void DialogManageTotem::OnClickEmpty() {
  if (!IsPastTutorial()) return;
  Feedback::Sound(SFXType::UIBtn);
  Select(nullptr);
  itemTotemInven->UpdateInven();
  poles->DefaultMode();
}

void DialogManageTotem::BackPress() {
  // The back key may come in the middle of a drag.
  itemTotemCursor->Hide();
  // The first press in Sell mode just leaves that mode; the deck is saved and the dialog closed by
  // the next one.
  if (mManageMode == TotemManageMode::Sell) return SetManageMode(TotemManageMode::Default);
  poles->DefaultMode();
  SaveAndClose();
}

void DialogManageTotem::SaveAndClose() {
  Feedback::Sound(SFXType::UIBtn);
  // The slide-out hangs on the save, so a failed request leaves the dialog open with the edits
  // still in the Current deck.
  SaveDeck(Guarded([this] { AppearEffect(false); }));
}

void DialogManageTotem::SaveDeck(Action<> then) {
  // An unchanged deck needs no request, and `then` runs at once, before SaveDeck returns.
  if (CurrentDeck()->Compare(UserTotemDeckData::GetData(DeckType::Me))) return then();
  const auto onSaved = Guarded([then] {
    // Local data is updated after the server has accepted the deck. After a failure the two decks
    // therefore still differ, and the next close sends the deck again.
    UserTotemDeckData::SetData(CurrentDeck());
    ReportDeckAchievements();
    then();
  });
  APIConnecter::EquipTotem(CurrentDeck(), WhileBusy(onSaved));
}

}  // namespace pomble
