/*
 * Runs the setup screen of the test bed, from filtering the fighter table to starting the test.
 * The first Show connects the callbacks and loads the stored choices, and each Show then refreshes
 * the whole screen. After that the parts keep each other current: a choice in the table updates
 * the editors, a removal in an editor updates the table, and closing the deck panel updates the
 * deck slots. StartFight has the editors save their typed ids before it hands over to the scene.
 */
#include "game/devtools/TestBedPanelMain.h"

#include "engine/io/KeyValueStore.h"
#include "engine/widget/InputField.h"
#include "game/data/Data_Area.h"
#include "game/devtools/TestBedDeck.h"
#include "game/devtools/TestBedFighters.h"
#include "game/devtools/TestBedPanelResult.h"
#include "game/ui/ModuleText.h"
#include "game/ui/SUILoopScroll.h"
#include "model/Numbers.h"

namespace pomble {
namespace {

constexpr std::array kLeagueLabels{"전체", "브론즈", "실버", "골드", "마스터"};
constexpr int kLastGrade = kLeagueLabels.size() - 1;

int AreaCount() { return static_cast<int>(Data_Area::list().size()); }

/// The first value stands in for one that is missing or out of range.
int StoredChoice(std::string_view key, int first, int last) {
  // For the league, first is 0 and last is 4, so a stored 4 is kept and a stored 5 becomes 0. The
  // results are later used as list positions and must stay in range.
  const int value = Settings().GetInt(key, first);
  return value >= first && value <= last ? value : first;
}

}  // namespace

POMBLE_COMPONENT(TestBedPanelMain);

void TestBedPanelMain::Bind(Binder& bind) {
  BIND(panelResult, panelItemSlot, loopScrollFighter, selectFighterSlots, slotList, inputRound, txtArea, txtLeague,
       txtTargetArea, txtTargetStage);
  // The two filters count from 0 and the two targets from 1. Each upper limit is passed as a
  // function, so the area list is asked at the click and not while binding.
  BindChoice(bind, "btnArea", mAreaIndex, 0, [] { return AreaCount() - 1; });
  BindChoice(bind, "btnLeague", mLeagueIndex, 0, [] { return kLastGrade; });
  BindChoice(bind, "btnTargetArea", mTargetArea, 1, AreaCount);
  BindChoice(bind, "btnTargetStage", mTargetStage, 1, [] { return kLastGrade; });
  bind.Click("btnDeck", Guarded([this] { panelItemSlot->Show(); }));
  bind.Click("btnReload", {this, &TestBedPanelMain::Show});
  bind.Click("btnStart", {this, &TestBedPanelMain::StartFight});
}

void TestBedPanelMain::BindChoice(Binder& bind, std::string_view button, int& choice, int first,
                                  std::function<int()> last) {
  bind.Click(button, Guarded([this, &choice, first, last] {
               // Past the last value the choice wraps round: the target stage goes 1, 2, 3, 4 and
               // then 1 again. The handler holds `choice` by reference, so it must be a member
               // that lives as long as the button.
               choice = choice < last() ? choice + 1 : first;
               UpdateButtonText();
               UpdateList();
             }));
}

void TestBedPanelMain::Init() {
  // These two callbacks are static, so one assignment serves all cells and all editors.
  TestBedCellFighter::OnSelectCallback = {this, &TestBedPanelMain::UpdateSelectFighter};
  TestBedSelectFighter::OnSelectCallback = {this, &TestBedPanelMain::UpdateList};
  panelItemSlot->OnHide = {this, &TestBedPanelMain::UpdateItemSlot};
  // The choices must be loaded before the first UpdateList, which stores all four and would
  // otherwise overwrite them with the defaults.
  mAreaIndex = StoredChoice("FilterArea", 0, AreaCount() - 1);
  mLeagueIndex = StoredChoice("FilterLeague", 0, kLastGrade);
  mTargetArea = StoredChoice("TargetArea", 1, AreaCount());
  mTargetStage = StoredChoice("TargetStage", 1, kLastGrade);
  TestBedPanelItemSlot::LoadDeck();
}

void TestBedPanelMain::Show() {
  if (!std::exchange(mIsInit, true)) Init();
  panelResult->SetActive(false);
  SetActive(true);
  UpdateList();
  UpdateSelectFighter();
  UpdateItemSlot();
  UpdateButtonText();
}

void TestBedPanelMain::ShowResult(const std::vector<TestBedBattleData>& results, int repetitions) {
  panelResult->Show(results, repetitions);
}

void TestBedPanelMain::UpdateList() {
  auto fighters = Data_Fighter::GetAll();
  std::erase_if(fighters, [this](const Shared<Data_Fighter>& fighter) {
    // mAreaIndex is a position in the area list and not an AreaID, so it is translated before the
    // comparison. League 0 skips the test of the grade.
    return fighter->AreaID != Data_Area::list()[mAreaIndex]->AreaID ||
           (mLeagueIndex != 0 && fighter->Grade != mLeagueIndex);
  });
  loopScrollFighter->SetData(std::move(fighters));
  loopScrollFighter->UpdateAll();
  // Each choice button ends up in this method, so storing here covers the targets as well as the
  // filters.
  Settings().SetInt("FilterArea", mAreaIndex);
  Settings().SetInt("FilterLeague", mLeagueIndex);
  Settings().SetInt("TargetArea", mTargetArea);
  Settings().SetInt("TargetStage", mTargetStage);
}

void TestBedPanelMain::UpdateButtonText() {
  txtLeague->SetText(kLeagueLabels.at(mLeagueIndex));
  txtArea->SetText(ModuleText::Get(Data_Area::list()[mAreaIndex]->Name));
  txtTargetStage->SetText(ModuleText::GetLeagueGrade(mTargetStage, 1));
  // The target area counts from 1, so area 1 is at position 0 of the list.
  txtTargetArea->SetText(ModuleText::Get(Data_Area::list()[mTargetArea - 1]->Name));
}

void TestBedPanelMain::UpdateSelectFighter() {
  const auto& chosen = SceneTestBed::instance->selectFighterList;
  for (size_t i = 0; i < selectFighterSlots.size(); ++i) {
    TestBedSelectFighter& editor = *selectFighterSlots[i];
    editor.SetActive(i < chosen.size());
    // An editor that already holds the fighter at its position is left as it is, because Show
    // would empty its inputs and reset its pending ids.
    if (i >= chosen.size() || (editor.targetData() && editor.targetData()->FighterID == chosen[i]->FighterID)) continue;
    const auto fighter = UserFighterData::GetData(chosen[i]->FighterID, static_cast<int>(i) + 1);
    fighter->Random(0, 0);
    editor.Show(fighter);
  }
}

void TestBedPanelMain::UpdateItemSlot() { TestBedUserSlot::ShowDeck(slotList); }

void TestBedPanelMain::StartFight() {
  if (SceneTestBed::instance->selectFighterList.size() < 2) return;
  for (const auto& editor : selectFighterSlots) editor->Save();
  // An empty field keeps the number of the previous start, which is 0 at first. Text that is not a
  // number stops the start and leaves the panel open.
  if (!inputRound->text().empty()) {
    const auto repetitions = ParseNumber<int>(inputRound->text());
    if (!repetitions) return;
    mRound = *repetitions;
  }
  SetActive(false);
  SceneTestBed::instance->StartTest(mTargetArea, mTargetStage, mRound);
}

}  // namespace pomble
