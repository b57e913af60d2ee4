/*
 * Fills the scroll list with the open quests and claims their rewards from the server. A press on
 * a cell reaches GetReward through a static callback; the reply then redraws the list and, on
 * success, opens the reward panel.
 */
#include "game/quest/PanelQuest.h"

#include <algorithm>

#include "game/net/APIConnecter.h"
#include "game/quest/CellQuest.h"
#include "game/quest/QuestRewardPanel.h"
#include "game/ui/ModuleLoading.h"

namespace pomble {

POMBLE_COMPONENT(PanelQuest);

void PanelQuest::Bind(Binder& bind) { BIND(questScroll, rewardPanel, onNoQuestObject); }

void PanelQuest::OnStart() {
  UpdateInfo();
  CellQuest::OnClickReward = Guarded([this](const QuestViewData& row) { GetReward(row.QuestID()); });
}

void PanelQuest::UpdateInfo() {
  const auto quests = QuestViewData::GetAllProgressOrClearList();
  onNoQuestObject->SetActive(quests.empty());

  std::vector<QuestListRow> rows(quests.begin(), quests.end());
  // The default-made row marks off the repeating quests. The list comes sorted with one-time
  // quests first, so two one-time and three repeating quests put it at index 2; with no repeating
  // quest it goes last.
  rows.emplace(std::ranges::find_if(rows, [](const QuestListRow& row) { return row->isRepeating(); }));
  questScroll->SetData(std::move(rows));
  questScroll->UpdateAll();
  onUpdate();
}

void PanelQuest::GetReward(int questID) {
  const auto onReply = Guarded([this, questID](ServerState state) {
    if (state != ServerState::Success) APIConnecter::CommonFail(state);
    // QuestNotCleared also redraws, since the list then disagrees with the server.
    if (state == ServerState::Success || state == ServerState::QuestNotCleared) UpdateInfo();
    if (state == ServerState::Success) rewardPanel->ShowQuestReward(*Data_Quest::GetData(questID));
  });
  APIConnecter::GetQuestReward(questID, WhileBusyThen(onReply));
}

}  // namespace pomble
