/*
 * Shows the totems held in the inventory and switches the panel between filtering and selling.
 * ChangeInvenMode starts a routine that slides the tags away, changes them while they are out of
 * place and slides them back. The selection count and sale price come from the parent dialog, so
 * the panel must sit inside a DialogManageTotem. Expanding the inventory is a separate path: a
 * question, a request, then a refresh of the counts.
 */
#include "game/totem/deck/ItemTotemInven.h"

#include <ranges>

#include "game/data/Data_TotemInven.h"
#include "game/lobby/LobbyUnlocks.h"
#include "game/lobby/PanelStatus.h"
#include "game/net/APIConnecter.h"
#include "game/state/UserInfoData.h"
#include "game/totem/Feedback.h"
#include "game/totem/deck/DialogManageTotem.h"
#include "game/ui/DialogCommon.h"
#include "game/ui/ModuleLoading.h"
#include "game/ui/ModuleText.h"
#include "game/ui/ModuleToast.h"

namespace pomble {
namespace {

constexpr int kTextOk = 101;
constexpr int kTextSell = 107;
constexpr int kTextExpandTitle = 161;
constexpr int kTextExpandQuestion = 162;
constexpr int kTextFullyExpanded = 163;
constexpr int kTextSelectedCount = 619;

constexpr float kSlideTime = 0.125f;
constexpr float kFilterShownY = -9.6f;
constexpr float kFilterHiddenY = -68;
constexpr float kTagShownY = 118;
constexpr float kTagHiddenY = 230;
constexpr float kSellPanelAlpha = 0.75f;

// Earlier tweens on the node are killed first, so a slide that reverses halfway does not fight
// with the old one.
void Slide(const Ref<Node>& node, float y, Ease ease) {
  Tween::KillAll(node);
  Tween::AnchorPosY(node, y, kSlideTime).SetEase(ease);
}

}  // namespace

POMBLE_COMPONENT(ItemTotemInven);

void ItemTotemInven::Bind(Binder& bind) {
  TotemGrid::Bind(bind);
  BIND(txtTotemCount, txtBtnSell, txtSelectCount, txtSellReward, goFilterGroup, goSellGroup, imgSellPanel);
  BIND_ATTRS(tagSprites);
  bind.Field("btnSell", rtSellTag);
  bind.Field("btnSell", imgBtnSell);
  bind.Field("btnCancel", rtCancelTag);
  bind.Click("btnAddInven", {this, &ItemTotemInven::OnClickAddInven});
}

SharedList<UserTotemData> ItemTotemInven::ListTotems(TotemType type) const { return UserTotemData::GetTotemList(type); }

void ItemTotemInven::UpdateInven() {
  TotemGrid::UpdateInven();
  txtTotemCount->SetText(Format("{0:D}/{1:D}", UserTotemData::list().size(), UserInfoData::me()->InvenCount()));
}

void ItemTotemInven::UpdateInfo() {
  TotemGrid::UpdateInfo();
  ModuleText::Set(txtBtnSell, kTextSell);
  const auto dialog = node().GetInParent<DialogManageTotem>();
  txtSelectCount->SetText(ModuleText::GetFormat(kTextSelectedCount, dialog->selectTotemDataList().count()));
  txtSellReward->SetText(Format("{0}", dialog->sellPrice()));
}

void ItemTotemInven::SetFiltersHidden(bool isHidden) {
  // The first tab is skipped and stays where it is.
  for (const auto& tab : rtFilter | std::views::drop(1)) tab->SetAnchoredY(isHidden ? kFilterHiddenY : kFilterShownY);
}

void ItemTotemInven::ChangeInvenMode(bool isSellMode) {
  // Without the stop, a quick switch back could let the older routine finish last and leave the
  // sprite and label of the wrong mode.
  changeInvenMode.Stop();
  changeInvenMode = StartRoutine(CoChangeInvenMode(isSellMode));
}

Routine ItemTotemInven::CoChangeInvenMode(bool isSellMode) {
  const SFXType sound = isSellMode ? SFXType::UIMove1 : SFXType::UIMove2;
  goFilterGroup->SetActive(!isSellMode);
  goSellGroup->SetActive(isSellMode);
  Tween::KillAll(imgSellPanel);
  imgSellPanel->SetActive(true);
  // The fade takes 0.25 s, twice a slide. The panel stays active throughout and is switched off
  // only once a fade-out has completed.
  Tween::Fade(imgSellPanel, isSellMode ? kSellPanelAlpha : 0, 2 * kSlideTime).OnComplete(Guarded([this, isSellMode] {
    imgSellPanel->SetActive(isSellMode);
  }));
  for (const auto& tab : rtFilter | std::views::drop(1)) {
    Slide(tab, isSellMode ? kFilterHiddenY : kFilterShownY, isSellMode ? Ease::InBack : Ease::OutBack);
  }
  Slide(rtSellTag, kTagHiddenY, Ease::InBack);
  Slide(rtCancelTag, kTagHiddenY, Ease::InBack);
  Feedback::Sound(sound);
  // Waits exactly as long as the tags need to slide out, so that their sprite and label change out
  // of place.
  co_await Seconds(kSlideTime);

  Feedback::Sound(sound);
  // UpdateInfo writes the plain sell label on the button, so the label of the mode must be set
  // after it.
  UpdateInfo();
  // The flag serves as the index: 0 outside sell mode, 1 inside.
  imgBtnSell->sprite = tagSprites.at(isSellMode);
  ModuleText::Set(txtBtnSell, isSellMode ? kTextOk : kTextSell);
  rtCancelTag->SetActive(isSellMode);
  Slide(rtSellTag, kTagShownY, Ease::OutBack);
  if (isSellMode) Slide(rtCancelTag, kTagShownY, Ease::OutBack);
}

void ItemTotemInven::OnClickAddInven() {
  Feedback::Sound(SFXType::Touch);
  if (!IsPastTutorial()) return;
  // The row is looked up by the current expansion step. No row means that there is no further step
  // to buy.
  const auto row = Data_TotemInven::GetData(UserInfoData::me()->Inven);
  if (!row) return ModuleToast::Show(kTextFullyExpanded);
  // The question doubles the row's counts: a row going from 20 to 25 reads as 40 to 50.
  DialogCommon::instance()
      ->Title(ModuleText::Get(kTextExpandTitle))
      .Yes("", {this, &ItemTotemInven::AddInven})
      .No()
      .Open(ModuleText::GetFormat(kTextExpandQuestion, row->NeedGem, row->BeforeInven * 2, row->AfterInven * 2));
}

void ItemTotemInven::AddInven() {
  APIConnecter::UpgradeInven(WhileBusy(Guarded([this] {
    PanelStatus::instance->UpdateInfo(true);
    UpdateInven();
  })));
}

}  // namespace pomble
