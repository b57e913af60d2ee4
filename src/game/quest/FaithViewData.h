#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/data/Data_Faith.h"

namespace pomble {

/// A statue and the parts of it that the player owned when the view was made.
class FaithViewData {
 public:
  static constexpr int MaxProgress = 6;

  explicit FaithViewData(int groupID);
  /// One for each statue, in table order.
  static std::vector<FaithViewData> GetAll();
  static bool Contains(FaithPartFlag flags, FaithPart part);

  int faithGroupID() const { return mGroupID; }
  FaithPartFlag UserPartFlag() const { return mOwned; }
  bool HasPart(FaithPart part) const { return Contains(mOwned, part); }
  std::optional<FaithPart> FirstMissingPart() const;
  int Progress() const;
  bool ReachedMax() const { return Progress() == MaxProgress; }
  /// The bonus of the owned parts together, in percent.
  int Amount() const;

  int GetPrice(FaithPart part) const { return mRows.at(part)->RequireFaithToken; }
  int GetIndividualAmount(FaithPart part) const { return mRows.at(part)->EffectAmount; }
  /// The head's texts speak for the whole statue.
  int GetTitleTextKey(FaithPart part = FaithPart::Head) const { return mRows.at(part)->FaithNameText; }
  int GetEffectTextKey(FaithPart part = FaithPart::Head) const { return mRows.at(part)->EffectText; }

 private:
  int mGroupID;
  FaithPartFlag mOwned{};
  std::map<FaithPart, Shared<Data_Faith>> mRows;
};

}  // namespace pomble
