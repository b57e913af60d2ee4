#pragma once

#include "engine/Prelude.h"
#include "game/collection/TribeFilter.h"

namespace pomble {

class FilterDropDown;
class SUIToggle;

/// The tribe choice's filter bar: a grade, an area, and whether to list only the usable tribes.
class ItemFilterButtonGroup : public Component {
 public:
  /// Shows the filter as it was left, with the drawers of its choices open.
  void UpdateUiToFilter();

  TribeFilter currFilter;
  Action<const TribeFilter&> OnFilterUpdated;

 private:
  void Bind(Binder& bind) override;
  /// Choosing the same value again clears it.
  void Choose(int& field, int value);
  void OnChanged();
  void UpdateUi();

  Ref<FilterDropDown> gradeDropDown, areaDropDown;
  Ref<SUIToggle> acquireToggle;
  Ref<Image> imgHandle;
  Ref<Text> txtArea;
};

}  // namespace pomble
