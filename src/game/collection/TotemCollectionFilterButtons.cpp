/*
 * Keeps its own copy of the filter and makes the widgets follow it. A tap changes the copy,
 * redraws the bar and then raises OnFilterUpdated, while a filter set from outside stops at the
 * redraw.
 */
#include "game/collection/TotemCollectionFilterButtons.h"

#include "game/collection/CollectionResources.h"
#include "game/collection/FilterDropDown.h"

namespace pomble {

POMBLE_COMPONENT(TotemCollectionFilterButtons);

void TotemCollectionFilterButtons::Bind(Binder& bind) {
  BIND(dropDown, imgHandle, acquireToggleOn);
  dropDown->onChoose = {this, &TotemCollectionFilterButtons::OnGradeFilterButtonClicked};
  bind.Click("btnAcquire", {this, &TotemCollectionFilterButtons::OnAcquireToggleClicked});
}

void TotemCollectionFilterButtons::UpdateUiToFilter(const CollectionFilter& filter) {
  mCurrFilter = filter;
  // A filter that already names a grade opens the drawer, so that the choice can be seen.
  filter.grade > 0 ? dropDown->Open() : dropDown->Close(false);
  UpdateUi();
}

void TotemCollectionFilterButtons::OnGradeFilterButtonClicked(int grade) {
  // With grade 3 chosen, a tap on 3 gives 0, which is no grade, and a tap on 2 gives 2.
  mCurrFilter.grade = mCurrFilter.grade == grade ? 0 : grade;
  UpdateUi();
  OnFilterUpdated(mCurrFilter);
}

void TotemCollectionFilterButtons::OnAcquireToggleClicked() {
  mCurrFilter.acquired = !mCurrFilter.acquired;
  UpdateUi();
  OnFilterUpdated(mCurrFilter);
}

void TotemCollectionFilterButtons::UpdateUi() {
  const int grade = mCurrFilter.grade;
  // Also looked up for grade 0, so the colours need an entry for "no grade".
  const Color color = CollectionResources::totemIconColors.at(grade);
  dropDown->ShowChoice(grade, color);
  // Without a grade the handle keeps the sprite and colour it had last.
  if (grade > 0) {
    imgHandle->sprite = CollectionResources::TotemIcon(grade);
    imgHandle->color = color;
  }
  acquireToggleOn->SetActive(mCurrFilter.acquired);
}

}  // namespace pomble
