/*
 * Fills one row of an area's league list. StandingIn compares the row's league with the one the
 * player is in and returns a state, a fill and a text. SetData puts the league's own data into the
 * row and lets that state pick the colours and the promotion mark.
 */
#include "game/collection/selection/ItemLeagueInfo.h"

#include "game/collection/selection/Leagues.h"
#include "game/core/ResourceCommon.h"
#include "game/data/ConfigData.h"
#include "game/state/UserAreaData.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

// The defaults describe a league not reached yet: no progress, an empty bar and a dash.
struct Standing {
  LeagueProgress state = LeagueProgress::None;
  float fill = 0;
  std::string text = "-";
};

// League numbers run on through the areas, so they can be compared directly. For a player in
// league 13, row 12 is cleared, row 14 is blank and row 13 shows the followers gained.
Standing StandingIn(const LeagueRow& league, const Shared<UserAreaData>& area) {
  if (!area || area->LeagueID < league.LeagueID) return {};
  // Numbers divisible by ten close an area. A player in league 20 has nothing further to reach
  // there, so row 20 itself counts as cleared.
  if (area->LeagueID > league.LeagueID || area->LeagueID % kLeaguesPerArea == 0) {
    return {LeagueProgress::Clear, 1, ModuleText::Get(kTextLeagueCleared)};
  }
  const auto progress = TierUpProgress::Of(league);
  return {progress.isFull() ? LeagueProgress::TierUp : LeagueProgress::Default, progress.ratio(), progress.text()};
}

}  // namespace

POMBLE_COMPONENT(ItemLeagueInfo);

void ItemLeagueInfo::Bind(Binder& bind) {
  bind.Self(imgBackground);
  BIND(imgTierIcon, imgRewardIcon, imgFill, txtTitle, txtReward, txtDesc, goTierup);
}

void ItemLeagueInfo::SetData(const LeagueRow& data, const Shared<UserAreaData>& userAreaData) {
  imgTierIcon->sprite = TierIconOf(data);
  imgRewardIcon->sprite = ResourceCommon::GetRewardImage(data.RewardType);
  txtTitle->SetText(ModuleText::GetLeagueGrade(data.Grade, data.Level));
  txtReward->SetText(Format("{0}", data.RewardValue));

  const Standing standing = StandingIn(data, userAreaData);
  txtDesc->SetText(standing.text);
  imgFill->fillAmount = standing.fill;
  goTierup->SetActive(standing.state == LeagueProgress::TierUp);
  txtTitle->color = txtReward->color = txtDesc->color = ConfigData::GetAreaInfoTextColor(standing.state);
  imgBackground->color = ConfigData::GetAreaInfoBgColor(standing.state);
  imgFill->color = ConfigData::GetLeagueProgressColor(standing.state);
}

}  // namespace pomble
