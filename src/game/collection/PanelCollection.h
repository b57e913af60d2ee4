#pragma once

#include <string_view>

#include "engine/Prelude.h"
#include "game/collection/CollectionFilter.h"
#include "game/collection/Tally.h"

namespace pomble {

class CollectionPanelAnimator;
class SUILoopScroll;
class TotemCollectionFilterButtons;

/// What the two collection screens share: a list of groups, a grid of whatever passes the filter, and the filter, which
/// is kept between runs. The layout is the template `CollectionScreen`.
class PanelCollection : public Component {
 public:
  void ShowAppearAnimation();

 protected:
  /// Takes the names of the two settings that hold the filter.
  PanelCollection(std::string_view acquireKey, std::string_view gradeKey)
      : mAcquireKey(acquireKey), mGradeKey(gradeKey) {}
  void Bind(Binder& bind) override;
  void UpdateFilter(const CollectionFilter& filter);
  static void FlyReward(Vec2 from, int gems);

  Ref<SUILoopScroll> groupedScroll, filteredScroll;

 private:
  /// Each fills its list, and answers how much of what it lists is collected.
  virtual Tally ShowAllGroupedList() = 0;
  virtual Tally ShowFilteredList(const CollectionFilter& filter) = 0;

  void OnEnable() override;
  void OnUiFilterUpdated(CollectionFilter filter);

  std::string_view mAcquireKey, mGradeKey;
  Ref<CollectionPanelAnimator> panelAnimator;
  Ref<TotemCollectionFilterButtons> filterButton;
  Ref<Node> groupedScrollRoot, filteredScrollRoot;
  Ref<CanvasGroup> groupedHeaderBar, filteredHeaderBar;
  Ref<Text> txtProgress;
};

}  // namespace pomble
