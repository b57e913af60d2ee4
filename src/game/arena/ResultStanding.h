#pragma once

#include "engine/Prelude.h"
#include "game/arena/BattleOutcome.h"

namespace pomble {

/// The player's badge, total and bar on the result screen. The badge is a level, or a PvP tier if the layout gives it
/// "imgTierIcon". Attribute: `badgeScale`, at which it rests after a rise.
class ResultStanding : public Component {
 public:
  /// Shows how things stood before the battle.
  void Show(const StandingChange& change);
  bool isMoving() const { return mChange.targetAlpha > 0 && mAlpha != mChange.targetAlpha; }
  /// Moves the bar by one frame.
  void Advance();
  /// Goes straight to the end.
  void Settle();

 private:
  void Bind(Binder& bind) override;
  void ShowBar(float share);
  void ShowRank(int rank);
  void Rise(int rank);

  Ref<Node> rtBadge;
  Ref<Text> txtPlayerLevel, txtTotal, txtProgress;
  Ref<Image> imgTierIcon, imgProgress;
  Ref<Particles> levelupEffect;
  float mBadgeScale = 1;
  StandingChange mChange;
  float mAlpha = 0;
  int mShownRank = 0;
};

}  // namespace pomble
