#pragma once

#include <string>
#include <vector>

#include "model/Shared.h"

namespace pomble {

struct Data_Totem;

/// What the album says of one part: the numbers of the player's best copy, or the kind's own if there never was one.
struct ViewDataTotemCollectionIndividualInfo {
  struct Effect {
    std::string name, amount;
  };

  explicit ViewDataTotemCollectionIndividualInfo(Shared<Data_Totem> kind);

  Shared<Data_Totem> totemData;
  bool Acquired = false;
  int Level = 0, AttackPower = 0, Hp = 0;
  std::vector<Effect> effects;
};

/// What the album says of one set.
struct ViewDataTotemCollectionSetInfo {
  static ViewDataTotemCollectionSetInfo Get(int category, int grade);
  int CollectedCount() const { return WingInfo.Acquired + BodyInfo.Acquired + MaskInfo.Acquired; }

  int Category = 0, Grade = 0;
  std::string SetName, SetEffect;
  ViewDataTotemCollectionIndividualInfo WingInfo, BodyInfo, MaskInfo;
};

}  // namespace pomble
