#pragma once

#include "engine/render/Sprite.h"
#include "game/core/GameTypes.h"
#include "model/rules/Formulas.h"

namespace pomble {

/// Where the player stands on the way to a league's promotion match.
struct TierUpProgress {
  static TierUpProgress Of(const LeagueRow& league);

  bool isFull() const { return have >= need; }
  float ratio() const { return isFull() ? 1 : static_cast<float>(have) / static_cast<float>(need); }
  /// "12 / 40", or that the match is open.
  std::string text() const;

  int have = 0;
  int need = 0;
};

/// The name of the promotion match that is open, and of a league left behind.
inline constexpr int kTextTierUpReady = 564;
inline constexpr int kTextLeagueCleared = 624;

inline constexpr int kMasterStage = 4;
inline constexpr int kLevelsPerGrade = 3;
inline constexpr int kLeaguesPerArea = 10;

Sprite TierIconOf(const LeagueRow& league);
constexpr int AreaOf(FieldType field) { return static_cast<int>(field) - static_cast<int>(FieldType::Altar); }
constexpr FieldType FieldOf(int areaID) { return static_cast<FieldType>(areaID + static_cast<int>(FieldType::Altar)); }

}  // namespace pomble
