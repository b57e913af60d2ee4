#pragma once

#include "game/ui/SUIPanel.h"

namespace pomble {

class CollectionPanelAnimator;
class ItemFilterButtonGroup;
class SUILoopScroll;
struct TribeFilter;

/// Chooses the tribe that fights for the player in PvP. A pick that is not confirmed is forgotten.
class DialogSelectTribe : public SUIPanel {
 public:
  /// The marked tribe.
  static inline int SelectTribeID = 1;

  void UpdateInfo() override;
  /// Also while the back key is held off, since the tutorial has the player press the back button.
  void BackPress() override { Hide(); }

 private:
  void Bind(Binder& bind) override;
  void ShowFilteredList(const TribeFilter& filter);
  void OnUiFilterUpdated(const TribeFilter& filter);
  void SelectTribe(int id);
  void OnClick_Select();

  Ref<SUILoopScroll> loopScroll;
  Ref<Text> txtTribeCount;
  Ref<CollectionPanelAnimator> panelAnimator;
  Ref<ItemFilterButtonGroup> filterButtonGroup;
};

}  // namespace pomble
