#pragma once

#include "game/arena/scenery/ArenaBase.h"

namespace pomble {

/// A league arena, whose hazard comes again and again after a random time of play.
class HazardArena : public ArenaBase {
 public:
  void UpdateArena() override;
  /// Whether the hazard is under way, its warning included.
  bool isShow() const { return mIsShow; }

 protected:
  /// The hazard from its warning to its end.
  virtual Routine Excute() = 0;

  static bool IsBattleOver();
  /// Anywhere on the floor.
  static float RandomStrikeX();
  /// Fades an overlay over the whole arena in to `alpha`, or out.
  static void ShowCover(const Ref<SpriteRenderer>& cover, float alpha, float seconds);
  static void HideCover(const Ref<SpriteRenderer>& cover, float seconds, Ease ease = Ease::OutQuad);

 private:
  Routine CoHazard();

  float curAppearTime = 0;
  bool mIsShow = false;
};

}  // namespace pomble
