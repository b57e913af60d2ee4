#pragma once

#include <string>

#include "engine/Prelude.h"

namespace pomble {

/// One side of a match: the guardian's name, tier and trophies, and the fighter, who can be tapped.
class ItemMatchPlayerGroup : public Component {
 public:
  void SetData(const std::string& name, int tier, int trophy, int index, int selectTribe, int fighterGrade);
  /// Lights the side whose fighter's details are on show.
  void SetChosen(bool isChosen) { goChosen->SetActive(isChosen); }

  /// Gets the side's index.
  Action<int> OnClickFighterInfo;

 private:
  void Bind(Binder& bind) override;

  Ref<Text> txtName, txtTrophy, txtFighterName;
  Ref<Image> imgTier, imgFighterMask;
  Ref<Node> goChosen;
  int mIndex = 0;
};

}  // namespace pomble
