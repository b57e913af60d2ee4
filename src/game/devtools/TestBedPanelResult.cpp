/*
 * Fills the result screen of a finished test with one row for each fighter, and ends the test when
 * the done button is clicked. A row joins the fighter's stats and skills with the counters
 * gathered in its TestBedBattleData.
 */
#include "game/devtools/TestBedPanelResult.h"

#include "game/devtools/TestBedFighters.h"

namespace pomble {

POMBLE_COMPONENT(TestBedPanelResult);

void TestBedPanelResult::Bind(Binder& bind) {
  BIND(txtRound, goFighterList, txtNameList, txtDescList, txtResultList);
  bind.Click("btnDone", [] { SceneTestBed::instance->EndTest(); });
}

void TestBedPanelResult::Show(const std::vector<TestBedBattleData>& results, int repetitions) {
  SetActive(true);
  txtRound->SetText(fmt::format("총 반복횟수 : {}번", repetitions));
  // The loop follows the rows of the panel and not the results, so spare rows are hidden and
  // results beyond the last row are not shown. The text lists are read with the same index and
  // need an element for each row.
  for (size_t i = 0; i < goFighterList.size(); ++i) {
    goFighterList[i]->SetActive(i < results.size());
    if (i >= results.size()) {
      txtResultList[i]->SetText("");
      continue;
    }
    const TestBedBattleData& result = results[i];
    const auto fighter = UserFighterData::GetData(result.FighterID, static_cast<int>(i) + 1);
    std::string description = DescribeFighter(*fighter);
    for (const int skillID : {fighter->SkillID1, fighter->SkillID2, fighter->SkillID3}) {
      // A skill id of 0 adds no line, while an id without a row adds an empty one.
      if (skillID != 0) description += "\n" + SkillName(skillID).value_or("");
    }
    txtNameList[i]->SetText(fighter->name());
    txtDescList[i]->SetText(description);
    txtResultList[i]->SetText(fmt::format(
        "{}승\n밟기 : {}번\n공격시도 : {}번\n공격명중 : {}번\n기술시전 : {}번\n시전성공 : {}번", result.WinCount,
        result.JumpAttack, result.Attack, result.AttackSuccess, result.SkillCasting, result.SkillExcute));
  }
}

}  // namespace pomble
