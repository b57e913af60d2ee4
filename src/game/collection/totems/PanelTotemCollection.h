/*
 * Declares the totems' version of the shared collection panel: the overrides provide its lists
 * with their tallies, and the private handlers serve slots and reward buttons.
 */
#pragma once

#include "game/collection/PanelCollection.h"

namespace pomble {

class ItemTotemCollectionSetInfo;

/// The totems' album. The layout is Collection/Totems.
class PanelTotemCollection : public PanelCollection {
 public:
  // Handed to the base constructor with acquire first; both are string views, so a swap would
  // still compile.
  static constexpr std::string_view TOTEM_COLLECTION_FILTER_ACQUIRE = "totemCollectionFilterAcquire";
  static constexpr std::string_view TOTEM_COLLECTION_FILTER_GRADE = "totemCollectionFilterGrade";

  PanelTotemCollection() : PanelCollection(TOTEM_COLLECTION_FILTER_ACQUIRE, TOTEM_COLLECTION_FILTER_GRADE) {}

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  Tally ShowAllGroupedList() override;
  Tally ShowFilteredList(const CollectionFilter& filter) override;
  void OnClickTotemSlot(int category, int grade);
  void RewardTotemCollection(int category, Vec2 position);
  void ShowReward(Vec2 position);
  void ShowPaidBefore(int category);

  Ref<ItemTotemCollectionSetInfo> totemSetInfo;
};

}  // namespace pomble
