/*
 * Opens the sheet with the player's name and best score, or with the node for no entry.
 */
#include "game/services/DialogLeaderboard.h"

#include "game/net/Infra.h"
#include "game/state/UserInfoData.h"

namespace pomble {

POMBLE_COMPONENT(DialogLeaderboard);

void DialogLeaderboard::Open(const std::map<std::string, int>& scores) {
  DialogLeaderboard& sheet = Make<DialogLeaderboard>("Panel/DialogLeaderboard");
  const auto best = scores.find(Infra::GetRankID(RankType::GodofGod));
  // The name comes from the user's data, so a score without a loaded user counts as no entry.
  const bool hasScore = best != scores.end() && UserInfoData::me();
  sheet.goEntry->SetActive(hasScore);
  sheet.goNoEntry->SetActive(!hasScore);
  if (!hasScore) return;
  sheet.txtName->SetText(UserInfoData::me()->Name);
  sheet.txtScore->SetText(Format("{0:N0}", best->second));
}

}  // namespace pomble
