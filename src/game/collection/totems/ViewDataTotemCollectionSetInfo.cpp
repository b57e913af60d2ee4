/*
 * Gathers what a set's page shows. Get reads the texts from the set's row and builds the three
 * parts, each of which looks up the player's copy for itself. The result is a snapshot and doesn't
 * follow later changes.
 */
#include "game/collection/totems/ViewDataTotemCollectionSetInfo.h"

#include "game/data/Data_TotemSet.h"
#include "game/state/UserTotemData.h"
#include "game/totem/cards/StatusText.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr int kAbilityCount = 3;

}  // namespace

// The numbers are read through totemData, since kind has been moved from; this relies on totemData
// being declared first.
ViewDataTotemCollectionIndividualInfo::ViewDataTotemCollectionIndividualInfo(Shared<Data_Totem> kind)
    : totemData(std::move(kind)), AttackPower(totemData->AtkPower), Hp(totemData->Hp) {
  const auto copy = UserTotemData::GetCollectionTotem(totemData->TotemID);
  // A part never owned keeps the kind's own numbers, level 0 and no effects.
  if (!copy) return;
  Acquired = true;
  Level = copy->Level;
  AttackPower = copy->totemAtk();
  Hp = copy->totemHP();
  for (int index = 1; index <= kAbilityCount; ++index) {
    const auto status = static_cast<UnitStatus>(copy->GetAbilityType(index));
    // Leaves no gap: abilities at 1 and 3 alone give two effects.
    if (status == UnitStatus::None) continue;
    effects.push_back({ModuleText::GetStatus(status), StatusText(status, copy->GetAbilityValue(index))});
  }
}

ViewDataTotemCollectionSetInfo ViewDataTotemCollectionSetInfo::Get(int category, int grade) {
  const auto row = Data_TotemSet::GetData(category, grade);
  const auto part = [=](TotemType type) {
    return ViewDataTotemCollectionIndividualInfo(Data_Totem::GetData(category, grade, static_cast<int>(type)));
  };
  return {.Category = category,
          .Grade = grade,
          .SetName = ModuleText::Get(row->Name),
          .SetEffect = ModuleText::Get(row->Desc),
          .WingInfo = part(TotemType::Wing),
          .BodyInfo = part(TotemType::Body),
          .MaskInfo = part(TotemType::Mask)};
}

}  // namespace pomble
