/*
 * Shows one statue in detail and sells its missing parts. Set loads a view and must come before
 * any click, since the other methods read it. Tapping a part slides the statue aside and brings in
 * the panel with a preview or the owned figures; tapping it again undoes that. A purchase goes
 * from the question to the server, and on success the view is rebuilt, the part selected and its
 * engraving played.
 */
#include "game/quest/PanelFaithDetail.h"

#include "game/core/CameraShaker.h"
#include "game/net/APIConnecter.h"
#include "game/quest/FaithGroupUi.h"
#include "game/quest/FaithPartUi.h"
#include "game/quest/PanelFaith.h"
#include "game/quest/QuestFaithBuyDialog.h"
#include "game/ui/AnimatedText.h"
#include "game/ui/DialogCommon.h"
#include "game/ui/ModuleLoading.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr int kTextBuyQuestion = 13016;
constexpr int kTextNeedToken = 13053;
constexpr int kTextBuyTitle = 13054;

/// Where the statue stands while the buy panel is beside it.
constexpr float kAsideX = 207;

std::string ProgressOf(const FaithViewData& data) {
  return Format("{0} / {1}", data.Progress(), FaithViewData::MaxProgress);
}

std::string AmountOf(const FaithViewData& data) { return Format("{0}%", data.Amount()); }

}  // namespace

POMBLE_COMPONENT(PanelFaithDetail);

void PanelFaithDetail::Bind(Binder& bind) {
  bind.Self(mShaker);
  BIND(faithPanel, groupUiRoot, statueRoot, buyDialog, acquireParticle);
  BIND(titleText, bottomEffectText, popupEffectText, hintText, progressText, amountSumText, amountDiffText, priceText);
  bind.Click("buyButton", {this, &PanelFaithDetail::OnClickBuyButton});
  bind.Click("backButton", Guarded([this] { onClickBackButton(); }));
}

void PanelFaithDetail::OnStart() {
  // The handle is kept for DismissHint, which needs to hook into this blink.
  mHintBlink = Tween::Fade(hintText, 0.4f, 1).SetEase(Ease::Linear).SetLoops(Tween::kEndless, LoopType::Yoyo);
}

void PanelFaithDetail::DismissHint() {
  // Waits for the running blink step to end, so that the fade starts without a jump. Taking the
  // handle out means that later taps have no blink left to dismiss.
  std::exchange(mHintBlink, {}).OnStepComplete(Guarded([this] {
    Tween::KillAll(hintText);
    Tween::Fade(hintText, 0, 1);
  }));
}

void PanelFaithDetail::Set(const FaithViewData& data, bool resetPos) {
  // The same group keeps its statue node; only another group needs a new one.
  if (!mData || mData->faithGroupID() != data.faithGroupID()) {
    if (faithGroupUi) faithGroupUi->node().Destroy();
    faithGroupUi = FaithGroupUi::Create(data.faithGroupID(), statueRoot);
    faithGroupUi->onClickPart = {this, &PanelFaithDetail::OnClickPart};
  }
  mData = data;
  progressText->SetText(ProgressOf(data));
  amountSumText->SetText(AmountOf(data));
  ModuleText::Set(titleText, data.GetTitleTextKey());
  ModuleText::Set(bottomEffectText, data.GetEffectTextKey());
  // Copies the line above, so that one has to be set first.
  popupEffectText->SetText(Format(" · {0}", bottomEffectText->text()));
  faithGroupUi->SetParts(data.UserPartFlag());

  // A purchase passes false, which leaves the statue aside and the panel where it is.
  if (!resetPos) return;
  mSelectedPart.reset();
  // A slide still under way would move the statue off 0 again.
  mStatueSlide.Kill();
  groupUiRoot->SetAnchoredX(0);
  buyDialog->Out(false);
}

// An empty selection equals no part, so the first tap selects.
void PanelFaithDetail::OnClickPart(FaithPart part) { part == mSelectedPart ? Deselect() : SelectPart(part); }

void PanelFaithDetail::SelectPart(FaithPart part) {
  DismissHint();
  const int bonus = data().GetIndividualAmount(part);
  if (data().HasPart(part)) {
    // The panel comes in for an owned part too, but closed to buying.
    buyDialog->Close();
    ShowOwnedFigures();
  } else {
    buyDialog->Open();
    // Previews the count after buying: with 2 parts owned it reads 3 / 6, the 3 in colour.
    progressText->SetText(
        Format("<color=#FFE300>{0}</color> / {1}", data().Progress() + 1, FaithViewData::MaxProgress));
    priceText->SetText(Format("{0:N0}", data().GetPrice(part)), true);
    // The sum and the bonus stay apart here: 10 owned and 5 on offer read 10 + 5%.
    amountSumText->SetText(Format("{0} <color=#8ED931FF>+ {1}%</color>", data().Amount(), bonus));
  }
  amountDiffText->SetText(Format("+{0}%", bonus), true);
  SlideStatue(kAsideX);
  buyDialog->In();
  mSelectedPart = part;
  faithGroupUi->SelectPart(part);
}

void PanelFaithDetail::Deselect() {
  mSelectedPart.reset();
  faithGroupUi->DeselectPart();
  ShowOwnedFigures();
  SlideStatue(0);
  buyDialog->Out(true);
}

void PanelFaithDetail::ShowOwnedFigures() {
  // Returning to the owned figures is no gain, so they change without the animation.
  progressText->SetTextWithoutAnim(ProgressOf(data()));
  amountSumText->SetTextWithoutAnim(AmountOf(data()));
}

void PanelFaithDetail::SlideStatue(float x) {
  // Quick taps can start a slide before the last one ends, and two would pull at the same
  // position.
  mStatueSlide.Kill();
  mStatueSlide = Tween::AnchorPosX(groupUiRoot, x, 0.3f).SetEase(Ease::InOutCubic);
}

void PanelFaithDetail::OnClickBuyButton() {
  // Nothing is for sale without a selection or when the part is already owned.
  if (!mSelectedPart || data().HasPart(*mSelectedPart)) return;
  DialogCommon::instance()
      ->Title(ModuleText::Get(kTextBuyTitle))
      .Yes("", Guarded([this, part = *mSelectedPart] { Buy(part); }))
      .No()
      .Open(ModuleText::GetFormat(kTextBuyQuestion, data().GetPrice(*mSelectedPart)));
}

void PanelFaithDetail::Buy(FaithPart part) {
  const auto onReply = Guarded([this, part](ServerState state) {
    if (state == ServerState::Success) return OnBought(part);
    // Too few tokens gets its own message below; other failures share the common handling.
    if (state != ServerState::NeedFaithToken) return APIConnecter::CommonFail(state);
    DialogCommon::instance()->ResetValue();
    DialogCommon::instance()->Open(ModuleText::Get(kTextNeedToken));
  });
  APIConnecter::BuyFaithPart(data().faithGroupID(), part, WhileBusyThen(onReply));
}

void PanelFaithDetail::OnBought(FaithPart part) {
  // The old view keeps the parts owned when it was made, so a fresh one is built. The group is the
  // same, so the statue survives for the engraving.
  Set(FaithViewData(data().faithGroupID()), false);
  // With the part now owned, this takes the owned branch: it closes the buying side and shows the
  // new totals.
  SelectPart(part);
  faithPanel->UpdateInfo();
  ShowCompleteAnimation(part);
  // Forgets the part here but not in the statue, so the next tap on it selects it again instead of
  // sliding the statue back. The statue then reverts it to Complete first.
  mSelectedPart.reset();
}

void PanelFaithDetail::ShowCompleteAnimation(FaithPart part) {
  const Ref<FaithPartUi> ui = faithGroupUi->GetPart(part);
  // Runs at the strike, so the shake and the particles land together with the chisel.
  ui->ShowCompleteAnimation(Guarded([this, ui] {
    mShaker->Shake();
    // One particle effect serves all parts, so it is moved to the engraved one first.
    acquireParticle->node().SetPosition(ui->node().position());
    acquireParticle->Play();
  }));
}

}  // namespace pomble
