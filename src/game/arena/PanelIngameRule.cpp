/*
 * Builds the list of rules for a stage and shows it in a popup whose box grows with the list.
 * RulesOf puts the number of fighters and of rounds first, then adds a line for the area and one
 * for the crowd where they apply, so a list has two to four entries. ShowRule takes the current
 * stage's rules each time it opens.
 */
#include "game/arena/PanelIngameRule.h"

#include "game/arena/HudMotion.h"
#include "game/battle/SceneIngame.h"
#include "game/battle/Stage.h"
#include "game/data/Data_Crowd.h"
#include "game/data/Data_League.h"
#include "game/data/Data_PvPTier.h"
#include "game/state/UserPvPData.h"
#include "game/ui/ModuleText.h"
#include "game/ui/PopupEffect.h"

namespace pomble {
namespace {

using Rule = PanelIngameRule::Rule;

constexpr int kTextFighters = 594;
constexpr int kTextRounds = 583;
// An area without an entry here gets no line of its own.
const std::map<int, int> kTextByArea{{1, 681}, {2, 585}, {3, 586}, {4, 587}, {5, 588}};
const std::map<CrowdGimmickType, int> kTextByCrowd{
    {CrowdGimmickType::Normal, 685}, {CrowdGimmickType::Bad, 686}, {CrowdGimmickType::All, 690}};
constexpr int kJungle = 1;
constexpr int kLastLeagueGrade = 3;

constexpr float kFrameHeight = 104;
constexpr float kLineHeight = 88;

std::vector<Rule> MatchRules(int fighters, int rounds) {
  return {{"ui/icon/swords", ModuleText::GetFormat(kTextFighters, fighters)},
          {"ui/icon/star", ModuleText::GetFormat(kTextRounds, rounds)}};
}

}  // namespace

POMBLE_COMPONENT(PanelIngameRule);

std::vector<Rule> PanelIngameRule::RulesOf(const UserAreaStageData& stage) {
  // A PvP stage returns before the league is read: its rounds come from the player's tier, and it
  // has neither area nor crowd line.
  if (stage.leagueStatus() == LeagueStatus::PvP)
    return MatchRules(2, Data_PvPTier::GetData(UserPvPData::me()->Tier)->Round);

  const auto league = stage.leagueData();
  const bool isTierUp = stage.leagueStatus() == LeagueStatus::TierUpPlaying;
  auto rules = isTierUp ? MatchRules(league->TierUpFighterCount, league->TierUpRound)
                        : MatchRules(league->FighterCount, league->Round);

  // Area 1 has no hazard line at grade 1 but gets one from grade 2 on; the other listed areas have
  // it at every grade.
  const bool hasHazard = league->AreaID != kJungle || league->Grade > 1;
  if (hasHazard && kTextByArea.contains(league->AreaID))
    rules.push_back({Format("icons/area/{0}", league->AreaID), ModuleText::Get(kTextByArea.at(league->AreaID))});

  const auto gimmicks = Data_Crowd::GetAllGimmick(league->LeagueID);
  // The crowd line is left out of tier-up battles and of grades above 3. Otherwise the first
  // gimmick alone decides it, and a type missing from kTextByCrowd adds nothing.
  if (isTierUp || league->Grade > kLastLeagueGrade || gimmicks.empty()) return rules;
  if (const auto text = kTextByCrowd.find(gimmicks.front()->GetCrowdType()); text != kTextByCrowd.end())
    rules.push_back({"icons/reward/2", ModuleText::Get(text->second)});
  return rules;
}

void PanelIngameRule::Bind(Binder& bind) {
  BIND(rtBox, goRoleList, imgRoleList, txtRoleList);
  bind.Self(effect);
  bind.Click("btnClose", [] { SceneIngame::instance->HideRulePanel(); });
}

void PanelIngameRule::SetRules(const std::vector<Rule>& rules) {
  for (size_t idx = 0; idx < goRoleList.size(); ++idx) {
    // Rows left over from a longer list are hidden.
    goRoleList[idx]->SetActive(idx < rules.size());
    if (idx >= rules.size()) continue;
    imgRoleList[idx]->sprite = Sprite::Get(rules[idx].icon);
    txtRoleList[idx]->SetText(rules[idx].text);
  }
  // Two rules make a height of 104 + 2 * 88 = 280, four make 456. The height counts rules, not
  // rows, so there must be a row for each.
  rtBox->SetHeight(kFrameHeight + kLineHeight * rules.size());
}

void PanelIngameRule::ShowRule() {
  SetRules(RulesOf(*GameManager::currentStage));
  mIsShow = true;
  SetActive(true);
  effect->Open();
}

void PanelIngameRule::HideRule() {
  mIsShow = false;
  effect->Close(Deactivate(node()));
}

}  // namespace pomble
