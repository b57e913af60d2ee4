/*
 * Lists the rules of the coming match, one to a line, and shrinks the window to fit. Each SetData
 * goes through SetFormat, which clears the lines and writes the number of fighters and of rounds.
 * A league stage may then add a rule of its area and one of its crowd. UpdateInfo measures the
 * lines that are active, so the data has to be set before it runs.
 */
#include "game/collection/selection/DialogArenaRole.h"

#include "game/collection/selection/Leagues.h"
#include "game/collection/selection/LobbyLessons.h"
#include "game/data/Data_Crowd.h"
#include "game/data/Data_League.h"
#include "game/data/Data_PvPTier.h"
#include "game/state/UserAreaStageData.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr int kTextFighters = 594;
constexpr int kTextRounds = 583;
constexpr std::array kTextsAreaRule{681, 585, 586, 587, 588};
/// By CrowdGimmickType.
constexpr std::array kTextsCrowd{690, 685, 686};
constexpr int kPvPFighters = 2;
/// A line's row and the gap under it, as the layout spaces them.
constexpr float kLineStep = 72;

// Areas count from 1, so area 2 reads entry 1, text 585. The first stage of area 1 has no rule,
// nor has an area outside the table.
std::optional<int> AreaRuleOf(const UserAreaStageData& stage) {
  const bool isFirstStage = stage.AreaID == 1 && stage.StageID <= 1;
  if (isFirstStage || stage.AreaID < 1 || stage.AreaID > std::ssize(kTextsAreaRule)) return std::nullopt;
  return kTextsAreaRule[stage.AreaID - 1];
}

// The first gimmick whose type isn't Max decides. Its type is the index into kTextsCrowd.
std::optional<int> CrowdRuleOf(int leagueID) {
  for (const auto& gimmick : Data_Crowd::GetAllGimmick(leagueID)) {
    if (gimmick->GetCrowdType() != CrowdGimmickType::Max) return kTextsCrowd.at(gimmick->CrowdType);
  }
  return std::nullopt;
}

}  // namespace

POMBLE_COMPONENT(DialogArenaRole);

void DialogArenaRole::SetData(const Shared<UserAreaStageData>& data, bool isTierUp) {
  const auto league = data->leagueData();
  int line = isTierUp ? SetFormat(league->TierUpFighterCount, league->TierUpRound)
                      : SetFormat(league->FighterCount, league->Round);
  if (const auto rule = AreaRuleOf(*data)) SetRole(line++, ModuleText::Get(*rule));
  // Promotion matches and the master stage list no crowd rule.
  if (isTierUp || data->StageID >= kMasterStage) return;
  if (const auto rule = CrowdRuleOf(league->LeagueID)) SetRole(line, ModuleText::Get(*rule));
}

void DialogArenaRole::SetData(const Shared<Data_PvPTier>& data) { SetFormat(kPvPFighters, data->Round); }

int DialogArenaRole::SetFormat(int fighters, int rounds) {
  for (const auto& line : goRoleList) line->SetActive(false);
  int line = 0;
  SetRole(line++, ModuleText::GetFormat(kTextFighters, fighters));
  SetRole(line++, ModuleText::GetFormat(kTextRounds, rounds));
  return line;
}

void DialogArenaRole::SetRole(int idx, std::string desc) {
  goRoleList.at(idx)->SetActive(true);
  txtRoleList.at(idx)->SetText(std::move(desc));
}

void DialogArenaRole::FitWindow() {
  // The height is taken once, before the first shrinking. Measured again later, the shrunken
  // window would pass for the full one and lose more each time. One hidden line takes off 72, two
  // take off 144.
  if (mFullHeight == 0) mFullHeight = rtBox->size().y;
  const auto hidden = std::ranges::count_if(goRoleList, [](const auto& line) { return !line->activeSelf(); });
  rtBox->SetHeight(mFullHeight - static_cast<float>(hidden) * kLineStep);
}

void DialogArenaRole::UpdateInfo() {
  FitWindow();
  PopupDialog::UpdateInfo();
  OnShowCallback();
  LobbyLessons::OnExplanationOpened();
}

void DialogArenaRole::OnClosed() { LobbyLessons::OnExplanationClosed(); }

}  // namespace pomble
