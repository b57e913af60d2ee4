/*
 * Lets the player pick four totems of one grade and shows what their merge would give and cost.
 * AppearResourcePanel(true) clears the selection and slides the picker in; OnClick_InvenTotem then
 * adds or removes totems. OnClick_Confirm slides the picker out once four are chosen, and only
 * then calls UpdateInfo, so the recipe behind the picker is not redrawn at each tap. The
 * selection's first totem stands for the grade of all, which holds because OnClick_InvenTotem
 * refuses a totem of another grade.
 */
#include "game/totem/smith/ItemSmithTotemMerge.h"

#include "game/data/ConfigData.h"
#include "game/data/Data_Totem.h"
#include "game/lobby/PanelStatus.h"
#include "game/state/UserInfoData.h"
#include "game/totem/Feedback.h"
#include "game/totem/TotemTile.h"
#include "game/totem/deck/TotemDrop.h"
#include "game/totem/smith/ItemTotemMergeInven.h"
#include "game/totem/smith/ItemTotemMergeStatus.h"
#include "game/totem/smith/TotemShares.h"
#include "game/ui/SUIPanel.h"
#include "model/rules/Prices.h"

namespace pomble {
namespace {

constexpr int kTextNeedsFourAlike = 12103;
constexpr int kTextNoMoreThanFour = 12104;

constexpr Color kActiveButtonColor = Color::Rgb(0xb7464c);
constexpr Color kNoResultColor = Color::Rgb(0x95937c);
constexpr float kSlideTime = 0.45f;
constexpr float kListHiddenX = 900;
constexpr float kListShownX = 163;
constexpr float kBackdropAlpha = 0.75f;

}  // namespace

POMBLE_COMPONENT(ItemSmithTotemMerge);

void ItemSmithTotemMerge::Bind(Binder& bind) {
  BIND(totemList, shares, txtTotemLevel, txtMergePrice, imgResult, btnMerge, imgPickerBg, mergeResourcePanelGroup);
  BIND(itemTotemMergeInven, itemTotemMergeStatus);
  BIND_ATTRS(totemIconList);
  bind.Click("btnSelect", Guarded([this] { AppearResourcePanel(true); }));
  bind.Click("btnConfirm", {this, &ItemSmithTotemMerge::OnClick_Confirm});
  itemTotemMergeInven->owner = this;
}

int ItemSmithTotemMerge::grade() const {
  return selectDataList.isEmpty() ? 0 : selectDataList.totems().front()->totemData()->Grade;
}

int ItemSmithTotemMerge::price() const { return ConfigData::GetTotemMergePrice(grade()); }

bool ItemSmithTotemMerge::MatchesGrade(const UserTotemData& totem) const {
  return selectDataList.isEmpty() || totem.totemData()->Grade == grade();
}

void ItemSmithTotemMerge::UpdateInfo() {
  const auto& totems = selectDataList.totems();
  // Slots beyond the selection get null, so totems from an earlier selection do not linger.
  for (size_t i = 0; i < totemList.size(); ++i) totemList[i]->SetData(i < totems.size() ? totems[i] : nullptr);

  std::array<int, 3> parts{};
  int levelSum = 0;
  for (const auto& totem : totems) {
    ++parts.at(PartIndex(totem->totemData()->totemType()));
    levelSum += totem->Level;
  }
  // A quarter for each totem, so that a selection still being picked adds up to less.
  shares->SetData(parts, kTotemsPerMerge);
  txtTotemLevel->SetText(totems.empty() ? "LV.?" : Format("LV.{0}", MergedTotemLevel(levelSum)));
  // The picture is looked up by the grade of the totems put in, with entry 0 for no selection, but
  // the colour by the grade that comes out. Four totems of grade 2 use picture 2 and the colour of
  // grade 3.
  imgResult->sprite = totemIconList.at(grade());
  imgResult->color = totems.empty() ? kNoResultColor : ConfigData::GetTotemGradeColor(grade() + 1);

  OnChangedList(ConfigData::GetTotemMergeExp(grade()));
  txtMergePrice->SetText(Format("{0}", price()));
  Feedback::SetUsable(btnMerge, kActiveButtonColor, !totems.empty() && UserInfoData::me()->Mat4 >= price());
}

void ItemSmithTotemMerge::OnClick_InvenTotem(const Shared<UserTotemData>& data) {
  Feedback::Sound(SFXType::Touch);
  // Tested first, so that a selected totem can be taken out even when the selection is full. The
  // count comes before the grade, so a fifth totem is answered with the text about the limit
  // whatever its grade.
  if (selectDataList.Contains(*data)) {
    selectDataList.Remove(*data);
  } else if (selectDataList.count() >= kTotemsPerMerge) {
    OnNotification(kTextNoMoreThanFour);
  } else if (MatchesGrade(*data)) {
    data->IsNew = 0;
    selectDataList.Add(data);
  } else {
    OnNotification(kTextNeedsFourAlike);
  }
  // Runs after a refusal too: the sheet describes the tapped totem whether or not it was added.
  itemTotemMergeStatus->ShowPartInfo(data);
  itemTotemMergeInven->UpdateInfo();
}

bool ItemSmithTotemMerge::CheckSelection() {
  if (selectDataList.count() >= kTotemsPerMerge) return true;
  OnNotification(kTextNeedsFourAlike);
  return false;
}

void ItemSmithTotemMerge::OnClick_Confirm() {
  if (!CheckSelection()) return;
  AppearResourcePanel(false);
  UpdateInfo();
}

void ItemSmithTotemMerge::AppearResourcePanel(bool isShow) {
  // A slide still under way is stopped along with its tweens, so that the old and new ones do not
  // pull at the same nodes.
  mAppear.Stop();
  Tween::KillAll(imgPickerBg);
  Tween::KillAll(itemTotemMergeInven->node());
  itemTotemMergeStatus->ShowPartInfo(nullptr);
  Feedback::Sound(SFXType::SwingFast, 0.5f);
  // Back stays blocked until the new routine reaches its end and clears this. A stopped routine
  // never gets there, so each call has to start one.
  SUIPanel::ignoreBackPress = true;
  mAppear = StartRoutine(isShow ? CoAppear() : CoDisappear());
}

Routine ItemSmithTotemMerge::CoAppear() {
  mIsSelecting = true;
  PanelStatus::instance->MakeRoom();
  selectDataList.Clear();
  mergeResourcePanelGroup->SetActive(true);
  itemTotemMergeInven->ChangeFilter(TotemType::None);
  imgPickerBg->SetAlpha(0);
  Tween::Fade(imgPickerBg, kBackdropAlpha, kSlideTime);
  // Placed off to the side before the tween starts, so that the list slides in from there even if
  // an earlier slide was cut short.
  itemTotemMergeInven->node().SetAnchoredX(kListHiddenX);
  Tween::AnchorPosX(itemTotemMergeInven, kListShownX, kSlideTime).SetEase(Ease::OutBack);
  co_await Seconds(kSlideTime);
  SUIPanel::ignoreBackPress = false;
}

Routine ItemSmithTotemMerge::CoDisappear() {
  PanelStatus::instance->ShowAll(0.1f);
  PanelStatus::instance->ShowResourceGroup(0.2f);
  Tween::Fade(imgPickerBg, 0, kSlideTime / 2);
  Tween::AnchorPosX(itemTotemMergeInven, kListHiddenX, kSlideTime / 2).SetEase(Ease::InCubic);
  co_await Seconds(kSlideTime / 2);
  // The picker counts as open, and its group stays active, until the slide out has ended;
  // switching the group off earlier would cut the movement short. Going out takes half the time,
  // 0.225 seconds.
  mIsSelecting = false;
  mergeResourcePanelGroup->SetActive(false);
  SUIPanel::ignoreBackPress = false;
}

}  // namespace pomble
