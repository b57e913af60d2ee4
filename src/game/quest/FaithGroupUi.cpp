/*
 * Builds a statue, finds its parts by their own names for themselves and passes their clicks on.
 * At most one part is remembered as selected, and it returns to its former look when the selection
 * moves.
 */
#include "game/quest/FaithGroupUi.h"

#include "game/quest/FaithPartUi.h"
#include "game/quest/FaithViewData.h"
#include "game/quest/QuestContainers.h"

namespace pomble {

using State = FaithPartUi::State;

POMBLE_COMPONENT(FaithGroupUi);

Ref<FaithGroupUi> FaithGroupUi::Create(int groupID, const Ref<Node>& parent) {
  // Faith groups count from 1 and the prefab keys from 0.
  return Instantiate<FaithGroupUi>(QuestPrefabContainer::inst->faithObjectDict.Get(groupID - 1), parent);
}

void FaithGroupUi::Bind(Binder&) {
  for (const auto& ui : node().GetAllInChildren<FaithPartUi>()) {
    mParts[ui->part()] = ui;
    // Reads onClickPart at the click, so the owner may set it after Create.
    ui->onClickCell = Guarded([this](FaithPart part) { onClickPart(part); });
  }
}

void FaithGroupUi::SetParts(FaithPartFlag userFlag) {
  for (const auto& [part, ui] : mParts) {
    ui->SetState(FaithViewData::Contains(userFlag, part) ? State::Complete : State::Normal);
  }
  // Every part has just been given a new state, so there is nothing to revert.
  mSelected = nullptr;
}

void FaithGroupUi::SelectPart(FaithPart part) {
  // Must come first: selecting the same part twice would otherwise store Selected as the state to
  // go back to.
  DeselectPart();
  mSelected = GetPart(part);
  mSelected->SetState(State::Selected);
}

void FaithGroupUi::DeselectPart() {
  if (const auto ui = std::exchange(mSelected, nullptr)) ui->RevertToPrev();
}

void FaithGroupUi::DisableInput() {
  for (const auto& [part, ui] : mParts) ui->onClickCell = nullptr;
}

}  // namespace pomble
