#pragma once

#include "drive/Session.h"

namespace pomble::drive {

/// A sensible player's dealings with the smith and the altar. Each does nothing if it cannot be afforded.
class TotemKeeper {
 public:
  explicit TotemKeeper(Session& session) : mSession(session) {}

  void CollectBoxes() const;
  /// Orders the best boxes that the smith can make, from the material that there is most of.
  void OrderBoxes() const;
  /// Spends gems on a ticket, or saves them once the golden one is near.
  void BuyTicket() const;
  void EquipBest() const;
  /// Merges what is outside the deck, and sells the worst of it when room runs short.
  void ClearOutSpares() const;
  /// Spends the coins where they add most power.
  void UpgradeDeck() const;

 private:
  Session& mSession;
};

}  // namespace pomble::drive
