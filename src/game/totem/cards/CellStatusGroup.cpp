/*
 * Shows a block that folds, either with stats from a map or with the names of totem sets that can
 * be tapped. Both forms of SetData go through Prepare, which drops the earlier data, sizes the
 * body and hides spare rows. UpdateInfo then sets the height and writes stats only while the block
 * is open, so Toggle brings the values up to date on opening.
 */
#include "game/totem/cards/CellStatusGroup.h"

#include "game/core/SoundManager.h"
#include "game/data/ConfigData.h"
#include "game/data/Data_TotemSet.h"
#include "game/totem/Feedback.h"
#include "game/totem/cards/StatusText.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr int kTextNoSet = 589;
constexpr float kTotemRowHeight = 24;
constexpr float kFighterRowHeight = 20;

}  // namespace

POMBLE_COMPONENT(CellStatusGroup);

void CellStatusGroup::Bind(Binder& bind) {
  BIND(txtTitle, imgArrow, rtBody, goCells, txtStatusTitles, txtStatusValues);
  BIND_ATTRS(statusList);
  // Each status is written to the row of the same index, so a longer list would run past the
  // widgets.
  if (statusList.size() > goCells.size()) bind.Fail("The group has fewer rows than statuses.");
  bind.Click("btnFold", {this, &CellStatusGroup::OnClickToggle});
  for (int row = 0; const auto& cell : goCells) {
    // The number is captured by value, so each button keeps its own row.
    cell->onClick = Guarded([this, row = row++] { OnClickTotemSetInfo(row); });
  }
}

void CellStatusGroup::SetData(const InDataStatus::Dic& data, StatusCategory category, bool bOpen, bool bFighter) {
  // Set before Prepare, which picks the row height by it.
  mIsFighterStatus = bFighter;
  Prepare(category, bOpen, statusList.size());
  UpdateInfo(data);
}

void CellStatusGroup::SetData(const InDataStatus::List& data, StatusCategory category, bool bOpen) {
  // An empty list still gets one row, for the notice that there is no set. With five cells, 0 sets
  // give 1 row, 3 give 3 and 7 give 5.
  Prepare(category, bOpen, std::clamp<size_t>(data.size(), 1, goCells.size()));
  for (size_t row = 0; row < mStatusCount; ++row) {
    txtStatusValues[row]->SetText("");
    if (data.empty()) {
      txtStatusTitles[row]->outline = kClear;
      txtStatusTitles[row]->SetText(Format("<color=#0000003C>{0}</color>", ModuleText::Get(kTextNoSet)));
      continue;
    }
    const auto set = Data_TotemSet::GetData(data[row].TotemCategory, data[row].TotemGrade);
    // Added in row order, so that a tapped row's number finds its set.
    mTotemSetList.push_back(set);
    ModuleText::Set(txtStatusTitles[row], set->Name);
    Feedback::SetInk(txtStatusTitles[row], ConfigData::GetTotemGradeColor(set->Grade));
  }
  // No stats are held at this point, so this settles fold and height and leaves the names alone.
  UpdateInfo();
}

void CellStatusGroup::Prepare(StatusCategory category, bool isOpen, size_t rows) {
  mData.reset();
  mTotemSetList.clear();
  mIsOpen = isOpen;
  mStatusCount = rows;
  txtTitle->SetText(ModuleText::GetStatusCategory(category));

  const float rowHeight = mIsFighterStatus ? kFighterRowHeight : kTotemRowHeight;
  rtBody->SetHeight(rowHeight * static_cast<float>(rows) + BODY_PADDING);
  for (size_t row = 0; row < goCells.size(); ++row) {
    goCells[row]->SetActive(row < rows);
    goCells[row]->node().SetHeight(rowHeight);
  }
}

void CellStatusGroup::UpdateInfo(const InDataStatus::Dic& data) {
  mData = data;
  UpdateInfo();
}

void CellStatusGroup::UpdateInfo() {
  rtBody->SetActive(mIsOpen);
  imgArrow->SetScale({mIsOpen ? 1.0f : -1.0f, 1});
  // Three rows of 24 and the padding of 8 make a body of 80, so the block is 108 high when open
  // and 28 when folded.
  node().SetHeight(HEAD_HEIGHT + (mIsOpen ? rtBody->size().y : 0));
  if (!mData || !mIsOpen) return;
  for (size_t row = 0; row < mStatusCount; ++row) WriteRow(row, mData->at(static_cast<UnitStatus>(statusList[row])));
}

void CellStatusGroup::WriteRow(size_t row, const InDataStatus& line) {
  const auto status = static_cast<UnitStatus>(statusList[row]);
  Text& title = *txtStatusTitles[row];
  Text& value = *txtStatusValues[row];
  title.SetText(ModuleText::GetStatus(status));
  // A share from totems is added in and marked by colour: 10 with 5 from totems is shown as 15.
  if (line.TotemStatusValue != 0) {
    value.SetText(InTotemColor(StatusText(status, line.StatusValue + line.TotemStatusValue)));
  } else {
    value.SetText(mIsFighterStatus ? StatusText(status, line.StatusValue) : BonusText(status, line.StatusValue));
  }
  if (mIsFighterStatus) return;
  const auto raised = line.IsMax ? TextColorType::Yellow : TextColorType::Default;
  // Yellow takes a positive value at its cap; zero or less is gray even there.
  title.color = value.color = ConfigData::GetStatusTextColor(line.StatusValue > 0 ? raised : TextColorType::Gray);
}

void CellStatusGroup::Toggle() {
  mIsOpen = !mIsOpen;
  UpdateInfo();
  // Called last, so a listener finds the new height in place.
  OnToggleCallback();
}

void CellStatusGroup::OnClickToggle() {
  SoundManager::instance()->PlaySFX(SFXType::Touch);
  Toggle();
}

void CellStatusGroup::OnClickTotemSetInfo(int idx) {
  // Catches taps on stat rows and on the notice, for which no set is listed.
  if (idx >= std::ssize(mTotemSetList)) return;
  const auto set = mTotemSetList[idx];
  OnClickSetInfoCallback(ModuleText::Get(set->Name), ModuleText::Get(set->Desc));
}

}  // namespace pomble
