/*
 * Turns the name, grade and level fields of league, ghost and tier rows into display text through
 * ModuleText.
 */
#include "game/data/Data_Ghost.h"
#include "game/data/Data_League.h"
#include "game/data/Data_PvPTier.h"
#include "game/ui/ModuleText.h"

namespace pomble {

std::string Data_League::GetLeagueName() const { return ModuleText::GetLeagueGrade(Grade, Level); }

std::string Data_Ghost::name() const { return ModuleText::Get(Name); }

std::string Data_PvPTier::TierName() const {
  constexpr int kLevelsPerGrade = 5;  // They are shown counting down: level 1 reads "5".
  // At the other end, level 5 gives 5 + 1 - 5 and reads "1".
  return ModuleText::GetFormat(Name, kLevelsPerGrade + 1 - Level);
}

}  // namespace pomble
