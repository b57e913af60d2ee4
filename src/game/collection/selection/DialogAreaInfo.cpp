/*
 * Fills an area's league rows from the top league down and scrolls to the league the player is in.
 */
#include "game/collection/selection/DialogAreaInfo.h"

#include "game/collection/selection/ItemLeagueInfo.h"
#include "game/collection/selection/Leagues.h"
#include "game/data/Data_League.h"
#include "game/lobby/SceneLobby.h"
#include "game/state/UserAreaData.h"
#include "game/ui/ModuleBlurPanel.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr float kMaxScroll = 200;

}  // namespace

POMBLE_COMPONENT(DialogAreaInfo);

void DialogAreaInfo::Bind(Binder& bind) { BIND(leagueInfoList, txtTitle, scrollRect); }

void DialogAreaInfo::SetData(int areaID) {
  txtTitle->SetText(ModuleText::GetAreaName(areaID));
  const auto area = UserAreaData::GetData(areaID);
  const int masterLeague = areaID * kLeaguesPerArea;
  // An area's leagues are a block of kLeaguesPerArea IDs whose highest is areaID *
  // kLeaguesPerArea, so the rows count down from there.
  for (int league = masterLeague; const auto& row : leagueInfoList) row->SetData(*Data_League::GetData(league--), area);

  // A row's index is its distance from the top league, so two leagues lower is index 2. Without
  // area data the last row is taken.
  const auto& current = area ? leagueInfoList.at(masterLeague - area->LeagueID) : leagueInfoList.back();
  scrollRect->StopMovement();
  // Rows lie at negative y. One at -350 asks for 350 and is held at 200.
  scrollRect->content().SetAnchoredY(std::clamp(-current->node().anchoredPosition().y, 0.0f, kMaxScroll));
}

void DialogAreaInfo::UpdateInfo() {
  SceneLobby::instance->panelBlur->SetBlurPanel(true, {this, &DialogAreaInfo::BackPress})
      .SetDefault()
      .SetDuration(0.1f);
  PopupDialog::UpdateInfo();
}

}  // namespace pomble
