/*
 * Turns a tribe's favour points into the level's name and colour, the width of the bar and the
 * marks that are lit.
 */
#include "game/collection/fighters/FavorabilityGauge.h"

#include "game/data/ConfigData.h"
#include "game/data/Data_TribeFavorability.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr float kGaugeWidth = 200;
/// Makes a level that has just begun show past its mark.
constexpr float kGaugeLead = 0.03f;

}  // namespace

POMBLE_COMPONENT(FavorabilityGauge);

void FavorabilityGauge::Set(int exp) {
  const auto row = Data_TribeFavorability::GetDataByExp(exp);
  // FavorID 1 is the start, with no step passed yet.
  const int passed = row->FavorID - 1;
  ModuleText::Set(favorabilityValueText, row->Name);
  favorabilityValueText->color = ConfigData::GetTribeFavorabilityColor(row->FavorID);

  // Five levels have four steps between them. At FavorID 3 with an amount of 0.5 the share is (2 +
  // 0.5) / 4 = 0.625, with the lead 0.655, and the bar is 131 wide.
  const auto steps = static_cast<float>(Data_TribeFavorability::list().size() - 1);
  float share = (static_cast<float>(passed) + Data_TribeFavorability::GetFavorabilityAmount(exp)) / steps;
  if (share > 0) share += kGaugeLead;
  // Without the clamp the lead would push a full bar past its frame.
  rtFavorabilityGuage->SetWidth(kGaugeWidth * Clamp01(share));
  for (int i = 0; const auto& cell : favorabilityCells) {
    cell->color = i++ < passed ? CELL_COLOR_ACTIVE : CELL_COLOR_DEFAULT;
  }
}

}  // namespace pomble
