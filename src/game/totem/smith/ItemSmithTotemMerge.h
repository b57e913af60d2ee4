#pragma once

#include "engine/Prelude.h"
#include "game/totem/TotemSelection.h"

namespace pomble {

class ItemTotemMergeInven;
class ItemTotemMergeStatus;
class TotemShares;
class TotemTile;

/// The smith's second tab: four totems of one grade, and the one that they would become.
/// Attribute: `totemIconList`, the result's picture for no selection and for each grade that can be merged.
class ItemSmithTotemMerge : public Component {
 public:
  static constexpr int kTotemsPerMerge = 4;

  void UpdateInfo();
  /// Slides the picker in, with nothing selected, or out.
  void AppearResourcePanel(bool isShow);
  bool isSelecting() const { return mIsSelecting; }
  void OnClick_InvenTotem(const Shared<UserTotemData>& data);
  /// Every totem matches an empty selection.
  bool MatchesGrade(const UserTotemData& totem) const;
  /// Whether there are enough for a merge; if not, the smith says so.
  bool CheckSelection();
  /// In Mat4.
  int price() const;

  TotemSelection selectDataList;
  /// Gets the experience that the merge would give.
  Action<int> OnChangedList;
  /// Gets the key of something for the smith to say.
  Action<int> OnNotification;

 private:
  void Bind(Binder& bind) override;
  Routine CoAppear();
  Routine CoDisappear();
  void OnClick_Confirm();
  /// Of the selection; 0 while it is empty.
  int grade() const;

  std::vector<Ref<TotemTile>> totemList;
  std::vector<Sprite> totemIconList;
  Ref<TotemShares> shares;
  Ref<Text> txtTotemLevel, txtMergePrice;
  Ref<Image> imgResult, btnMerge, imgPickerBg;
  Ref<Node> mergeResourcePanelGroup;
  Ref<ItemTotemMergeInven> itemTotemMergeInven;
  Ref<ItemTotemMergeStatus> itemTotemMergeStatus;
  bool mIsSelecting = false;
  RoutineHandle mAppear;
};

}  // namespace pomble
