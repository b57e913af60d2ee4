#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// The PvP scene's pictures and colours by number.
class ResourcePvP {
 public:
  /// "pvp/rankframe/<1-4>": the three medals, and the last for every other rank.
  static Sprite GetRankframeSprite(int rank);
  static Color GetRankTextColor(int rank);
  /// "pvp/tierframe/<1-6>", by the tier's grade.
  static Sprite GetTierFrameSprite(int grade);
  static Color GetTierTextColor(int grade);
  /// The kit's card of that grade.
  static Sprite GetTribeFrameSprite(int grade);
  /// "pvp/grade/<1-4>".
  static Sprite GetFighterGradeIconSprite(int grade);

  static Sprite tierInfoSeasonRewardActiveSprite() { return Sprite::Get("pvp/season/active"); }
  static Sprite tierInfoSeasonRewardDefaultSprite() { return Sprite::Get("pvp/season/default"); }
  static Sprite countryToggleBtnSpriteLocal() { return Sprite::Get("ui/icon/home"); }
  static Sprite countryToggleBtnSpriteGlobal() { return Sprite::Get("ui/icon/globe"); }
};

}  // namespace pomble
