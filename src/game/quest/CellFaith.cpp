/*
 * Shows a statue's progress on a card and reports clicks with the data last set. Set builds a
 * small statue for display only and swaps the objects for complete and unfinished states.
 */
#include "game/quest/CellFaith.h"

#include "game/core/SoundManager.h"
#include "game/quest/FaithGroupUi.h"
#include "game/ui/ModuleText.h"

namespace pomble {

POMBLE_COMPONENT(CellFaith);

void CellFaith::Bind(Binder& bind) {
  BIND(titleText, progressText, effectText, statueRoot, completeObjects, idleObjects);
  Ref<Button> button;
  bind.Self(button);
  button->onClick = {this, &CellFaith::OnClick};
}

void CellFaith::Set(const FaithViewData& data) {
  mData = data;
  ModuleText::Set(titleText, data.GetTitleTextKey());
  ModuleText::Set(effectText, data.GetEffectTextKey());
  progressText->SetText(Format("{0} / {1}", data.Progress(), FaithViewData::MaxProgress));

  // Set may run again after a purchase, and the former statue would otherwise stay under the new
  // one.
  if (mStatue) mStatue->node().Destroy();
  mStatue = FaithGroupUi::Create(data.faithGroupID(), statueRoot);
  mStatue->DisableInput();
  mStatue->SetParts(data.UserPartFlag());
  for (const auto& each : completeObjects) each->SetActive(data.ReachedMax());
  for (const auto& each : idleObjects) each->SetActive(!data.ReachedMax());
}

void CellFaith::OnClick() {
  SoundManager::instance()->PlaySFX(SFXType::FaithButton, 2);
  // Before the first Set there is nothing to report.
  if (mData) onClick(*mData);
}

}  // namespace pomble
