/*
 * Declares the card that a caller opens with a league and the outcome of a promotion match, then
 * closes. A win and a loss are filled in separately, each from the league and the rival's string.
 */
#pragma once

#include "engine/Prelude.h"
#include "model/Shared.h"

namespace pomble {

struct Data_League;

/// Tells how a promotion match against the rival went.
class ResultTierUpCard : public Component {
 public:
  Routine Open(Shared<Data_League> league, bool isWin);
  Routine Close();

 private:
  void Bind(Binder& bind) override;
  void FillWin(const Data_League& league, const std::string& rival);
  void FillLoss(const Data_League& league, const std::string& rival);

  Ref<Node> rtTierUpDesc, rtTierUpIconGroup, goTierUpWin, goTierUpLose;
  Ref<Image> imgTierUpIcon_Before, imgTierUpIcon_After, imgTierUpFailIcon;
  Ref<Text> txtTierUpTitle, txtTierUpDesc;
};

}  // namespace pomble
