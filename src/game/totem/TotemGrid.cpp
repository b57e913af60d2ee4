/*
 * Shows the totems of a chosen part in a scrolling grid. A derived class supplies the list;
 * UpdateInven fetches and pads it, while UpdateInfo only refreshes the cells. The rows are kept so
 * that MoveTotem can turn a totem into a position.
 */
#include "game/totem/TotemGrid.h"

#include <algorithm>

#include "game/state/UserInfoData.h"
#include "game/state/UserTotemData.h"
#include "game/totem/Feedback.h"
#include "game/ui/SUILoopScroll.h"

namespace pomble {
namespace {

constexpr int kColumns = 4;

}  // namespace

void TotemGrid::Bind(Binder& bind) {
  BIND(scrollInven, rtFilter);
  BIND_ATTRS(colorOn, colorOff);
  for (int i = 0; i < std::ssize(rtFilter); ++i) {
    rtFilter[i]->Get<Button>()->onClick = Guarded([this, i] { ChangeFilter(static_cast<TotemType>(i)); });
  }
}

void TotemGrid::UpdateInven() {
  mRows = ListTotems(mCurFilterType);
  const int capacity = UserInfoData::me()->InvenCount();
  // The larger size wins, so a list longer than the inventory is not cut. The added blanks all
  // share one record.
  mRows.resize(std::max<size_t>(mRows.size(), capacity + capacity % kColumns), UserTotemData::empty());
  scrollInven->SetData(mRows);
  UpdateInfo();
}

void TotemGrid::UpdateInfo() { scrollInven->UpdateAll(); }

void TotemGrid::ChangeFilter(TotemType type) {
  mCurFilterType = type;
  for (int i = 0; i < std::ssize(rtFilter); ++i) {
    rtFilter[i]->Get<Image>()->color = i == static_cast<int>(type) ? colorOn : colorOff;
  }
  Feedback::Sound(SFXType::Touch);
  UpdateInven();
  // Comes after the refill, so the jump to the top applies to the new rows.
  MoveTotem(nullptr);
}

void TotemGrid::MoveTotem(const Shared<UserTotemData>& totem) {
  UpdateInfo();
  if (!totem) return scrollInven->Move(0);
  // By id, since a reply may have replaced the totem's record since the grid was filled.
  const auto row = std::ranges::find(mRows, totem->ID, &UserTotemData::ID);
  // A totem that the filter leaves out is not found, and the grid does not scroll.
  if (row != mRows.end()) scrollInven->Move(static_cast<int>(row - mRows.begin()), true);
}

}  // namespace pomble
