#pragma once

#include "engine/Prelude.h"
#include "game/collection/CollectionFilter.h"

namespace pomble {

class FilterDropDown;

/// The filter bar of both collections: a switch for what is owned, and a drawer of grades.
class TotemCollectionFilterButtons : public Component {
 public:
  /// Raises nothing.
  void UpdateUiToFilter(const CollectionFilter& filter);
  /// Choosing the chosen grade clears it.
  void OnGradeFilterButtonClicked(int grade);
  void OnAcquireToggleClicked();

  Action<CollectionFilter> OnFilterUpdated;

 private:
  void Bind(Binder& bind) override;
  void UpdateUi();

  Ref<FilterDropDown> dropDown;
  Ref<Image> imgHandle;
  Ref<Node> acquireToggleOn;
  CollectionFilter mCurrFilter;
};

}  // namespace pomble
