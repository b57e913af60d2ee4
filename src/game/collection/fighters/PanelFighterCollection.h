/*
 * Declares the fighters' version of the collection screen, which supplies the two lists and
 * handles a tribe's reward.
 */
#pragma once

#include "game/collection/PanelCollection.h"

namespace pomble {

/// The fighters' album. The layout is Collection/Fighters.
class PanelFighterCollection : public PanelCollection {
 public:
  // The filter is kept under these names between runs, so renaming one would lose the stored
  // choice.
  static constexpr std::string_view FIGHTER_COLLECTION_FILTER_ACQUIRE = "fighterCollectionFilterAcquire";
  static constexpr std::string_view FIGHTER_COLLECTION_FILTER_GRADE = "fighterCollectionFilterGrade";

  // The base keeps views, not copies; that holds because the names are literals that live as long
  // as the program.
  PanelFighterCollection() : PanelCollection(FIGHTER_COLLECTION_FILTER_ACQUIRE, FIGHTER_COLLECTION_FILTER_GRADE) {}

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  Tally ShowAllGroupedList() override;
  Tally ShowFilteredList(const CollectionFilter& filter) override;
  void RewardTribe(int tribeID, Vec2 position);
  void ShowReward(Vec2 position);
  void ShowPaidBefore(int tribeID);
};

}  // namespace pomble
