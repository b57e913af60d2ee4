/*
 * Lists the titles and scrolls to the player's own, found by counting the rows whose level is
 * reached. That count gives the right row only while the list is sorted by rising level.
 */
#include "game/pvp/DialogUserTitleInfo.h"

#include "game/data/Data_UserLevel.h"
#include "game/lobby/PanelStatus.h"
#include "game/state/UserInfoData.h"
#include "game/ui/SUILoopScroll.h"

namespace pomble {
namespace {

constexpr int kRowsAboveOwn = 2;

}  // namespace

POMBLE_COMPONENT(DialogUserTitleInfo);

void DialogUserTitleInfo::Bind(Binder& bind) { BIND(scrollRect); }

void DialogUserTitleInfo::UpdateInfo() {
  PopupDialog::UpdateInfo();
  ShowInfo();
  const auto& titles = Data_UserLevel::GetTitleList();
  const auto reached =
      std::ranges::count_if(titles, [](const auto& row) { return row->Level <= UserInfoData::me()->Level; });
  scrollRect->SetData(titles);
  scrollRect->UpdateAll();
  // With 6 reached, the own row is 5 and the list moves to 3; with 2 reached, -1 becomes 0.
  scrollRect->Move(std::max(0, static_cast<int>(reached) - 1 - kRowsAboveOwn));
}

void DialogUserTitleInfo::ShowInfo() {
  if (PanelStatus::instance) PanelStatus::instance->MakeRoom();
}

}  // namespace pomble
