#pragma once

#include "engine/Prelude.h"
#include "model/Shared.h"

namespace pomble {

struct LeagueRow;
struct UserAreaData;

/// One league of an area's list, and how far the player has come in it.
class ItemLeagueInfo : public Component {
 public:
  /// The record is empty for an area that is not open.
  void SetData(const LeagueRow& data, const Shared<UserAreaData>& userAreaData);

 private:
  void Bind(Binder& bind) override;

  Ref<Image> imgTierIcon, imgRewardIcon, imgBackground, imgFill;
  Ref<Text> txtTitle, txtReward, txtDesc;
  Ref<Node> goTierup;
};

}  // namespace pomble
