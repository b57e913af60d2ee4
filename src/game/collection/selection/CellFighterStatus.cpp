/*
 * Fills a list cell's name and value texts from one status line. One cell type shows either a
 * totem set, described by the set's own texts, or a stat with its totem part appended; the other
 * shows a stat as an amount or a percentage.
 */
#include "game/collection/selection/CellFighterStatus.h"

#include "game/data/Data_TotemSet.h"
#include "game/totem/cards/StatusText.h"
#include "game/ui/ModuleText.h"

namespace pomble {

POMBLE_COMPONENT(CellFighterStatus);
POMBLE_COMPONENT(CellFighterSkill);

void CellFighterStatus::DisplayItem(const InDataStatus& line) {
  if (line.IsTotemSet) {
    const auto set = Data_TotemSet::GetData(line.TotemCategory, line.TotemGrade);
    ModuleText::Set(txtName, set->Name);
    ModuleText::Set(txtStatus, set->Desc);
    return;
  }
  txtName->SetText(ModuleText::GetStatus(line.StatusType));
  txtStatus->SetText(StatusText(line.StatusType, line.StatusValue));
  // A zero totem part is left out, so the base value stands alone.
  if (line.TotemStatusValue != 0)
    ModuleText::Add(txtStatus, " + " + StatusText(line.StatusType, line.TotemStatusValue));
}

void CellFighterSkill::DisplayItem(const InDataStatus& line) {
  // Attack power and HP print as they are. Other values are fractions, so 0.125 reads 12.5%.
  const bool isAmount = line.StatusType == UnitStatus::AtkPower || line.StatusType == UnitStatus::Hp;
  txtName->SetText(ModuleText::GetStatus(line.StatusType));
  txtStatus->SetText(isAmount ? Format("{0}", line.StatusValue) : Format("{0:F1}%", line.StatusValue * 100));
}

}  // namespace pomble
