/*
 * Lists the achievements and claims their rewards. A click in a cell sends the request, and the
 * reply redraws the list before the reward is shown.
 */
#include "game/quest/PanelAchievement.h"

#include "game/net/APIConnecter.h"
#include "game/quest/CellAchievement.h"
#include "game/quest/QuestRewardPanel.h"
#include "game/ui/ModuleLoading.h"

namespace pomble {

POMBLE_COMPONENT(PanelAchievement);

void PanelAchievement::Bind(Binder& bind) { BIND(achievementScroll, rewardPanel); }

void PanelAchievement::OnStart() {
  ShowInfo();
  CellAchievement::OnClickReward = Guarded([this](const AchievementViewData& row) { GetReward(row.AchievementID()); });
}

void PanelAchievement::ShowInfo() {
  achievementScroll->SetData(AchievementViewData::GetAllCurrentAchievementDatas());
  achievementScroll->Move(0);
  // Comes last, so that listeners find the new rows in place.
  onUpdate();
}

void PanelAchievement::GetReward(int achievementID) {
  const auto onReply = Guarded([this, achievementID](ServerState state) {
    if (state != ServerState::Success) APIConnecter::CommonFail(state);
    // A refusal as not cleared also redraws, since the list showed a claim that the server denies.
    if (state == ServerState::Success || state == ServerState::AchievementNotCleared) ShowInfo();
    // Looked up by the claimed ID, because the redrawn row may already show the next level.
    if (state == ServerState::Success) rewardPanel->ShowAchievementReward(*Data_Achievement::GetData(achievementID));
  });
  APIConnecter::GetAchievementReward(achievementID, WhileBusyThen(onReply));
}

}  // namespace pomble
