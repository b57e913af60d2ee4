/*
 * Fills one row of a bonus list and reports a tap on it. DisplayItem keeps a copy of the row,
 * because the tap comes later and OnClickStatus passes that copy to an event shared by the whole
 * class.
 */
#include "game/totem/cards/CellTotemStatus.h"

#include "game/core/SoundManager.h"
#include "game/data/ConfigData.h"
#include "game/data/Data_TotemSet.h"
#include "game/totem/cards/StatusText.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr Color kStatColor = Color::Rgb(0x635B53);

}  // namespace

POMBLE_COMPONENT(CellTotemStatus);

void CellTotemStatus::Bind(Binder& bind) {
  BIND(txtName, txtStatus);
  bind.Self(imgBg);
  Ref<Button> button;
  bind.Self(button);
  button->onClick = {this, &CellTotemStatus::OnClickStatus};
}

void CellTotemStatus::DisplayItem(const InDataStatus& line) {
  mLine = line;
  imgBg->SetEnabled(false);
  if (line.IsTotemSet) {
    const auto set = Data_TotemSet::GetData(line.TotemCategory, line.TotemGrade);
    txtName->SetText(Bulleted(ModuleText::Get(set->Name)));
    txtName->color = ConfigData::GetTotemGradeColor(set->Grade);
    // The same cell may have shown a bonus before, and without this its number would stay beside
    // the name of the set.
    txtStatus->SetText("");
    return;
  }
  txtName->SetText(Bulleted(ModuleText::GetStatus(line.StatusType)));
  txtStatus->SetText(BonusText(line.StatusType, line.StatusValue));
  txtName->color = txtStatus->color = kStatColor;
}

void CellTotemStatus::OnClickStatus() {
  SoundManager::instance()->PlaySFX(SFXType::Touch);
  OnClickStatusEvent(mLine);
}

}  // namespace pomble
