/*
 * Keeps the tribe filter and mirrors it in the controls. Each choice changes currFilter, redraws
 * the bar and then passes the filter to OnFilterUpdated, whereas UpdateUiToFilter only redraws and
 * notifies nobody.
 */
#include "game/pvp/ItemFilterButtonGroup.h"

#include "game/collection/CollectionResources.h"
#include "game/collection/FilterDropDown.h"
#include "game/core/ResourcePvP.h"
#include "game/ui/ModuleText.h"
#include "game/ui/SUIButton.h"

namespace pomble {
namespace {

constexpr int kTextFirstArea = 5051;
constexpr int kTextAllAreas = 5056;

}  // namespace

POMBLE_COMPONENT(ItemFilterButtonGroup);

void ItemFilterButtonGroup::Bind(Binder& bind) {
  BIND(gradeDropDown, areaDropDown, acquireToggle, imgHandle, txtArea);
  gradeDropDown->onChoose = Guarded([this](int grade) { Choose(currFilter.grade, grade); });
  areaDropDown->onChoose = Guarded([this](int area) { Choose(currFilter.area, area); });
  acquireToggle->onValueChange = Guarded([this](bool isOn) {
    currFilter.acquired = isOn;
    OnChanged();
  });
}

void ItemFilterButtonGroup::UpdateUiToFilter() {
  currFilter.grade > 0 ? gradeDropDown->Open() : gradeDropDown->Close(false);
  currFilter.area > 0 ? areaDropDown->Open() : areaDropDown->Close(false);
  UpdateUi();
}

void ItemFilterButtonGroup::Choose(int& field, int value) {
  // The field is a reference into currFilter, so choosing grade 3 twice stores 3 and then 0, which
  // means no limit.
  field = field == value ? 0 : value;
  OnChanged();
}

void ItemFilterButtonGroup::OnChanged() {
  UpdateUi();
  OnFilterUpdated(currFilter);
}

void ItemFilterButtonGroup::UpdateUi() {
  const auto [acquired, grade, area] = currFilter;
  // Grade 0 is looked up too, so the colours need an entry for it. The handle below keeps its last
  // icon then.
  gradeDropDown->ShowChoice(grade, CollectionResources::totemIconColors.at(grade));
  if (grade > 0) imgHandle->sprite = ResourcePvP::GetFighterGradeIconSprite(grade);
  areaDropDown->ShowChoice(area, kBlack);
  // Area 3 gives text 5053. Areas 1 to 5 fit before 5056, the text for all areas.
  ModuleText::Set(txtArea, area > 0 ? kTextFirstArea + area - 1 : kTextAllAreas);
  acquireToggle->SetToggle(acquired);
}

}  // namespace pomble
