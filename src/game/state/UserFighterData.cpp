/*
 * Keeps the drawn fighters in one list in memory and mirrors it as CSV text in the stored
 * settings. A lookup by fighter id and slot finds a kept fighter, or else draws a new one through
 * Random, appends it and saves, so a second request gives the same object back. Load has to run
 * before the first lookup, or the save after a fresh draw would overwrite the stored list. The
 * accessors at the end prefer the fighter's own Grade and fall back on its table row when that is
 * 0.
 */
#include "game/state/UserFighterData.h"

#include <algorithm>

#include "engine/io/Log.h"
#include "game/core/PrefsHelper.h"
#include "game/core/SUtil.h"
#include "game/data/ConfigData.h"
#include "game/ui/ModuleText.h"
#include "model/CSVParser.h"

namespace pomble {

namespace {

SharedList<UserFighterData> fighters;

Shared<UserFighterData> FindFighter(int fighterID, int slot) {
  const auto found = std::ranges::find_if(
      fighters, [&](const auto& fighter) { return fighter->FighterID == fighterID && fighter->Slot == slot; });
  return found == fighters.end() ? nullptr : *found;
}

}  // namespace

void UserFighterData::Load() {
  fighters.clear();
  const std::string text = PrefsHelper::GetStr(PrefsType::FIGHTER, "");
  if (text.empty()) return;
  for (const auto& fighter : CSVParser::LoadData<UserFighterData>(text, [](auto cell) { Log::Error("{}", cell); })) {
    // The first row of an id and slot wins. Later doubles are dropped, and the save below removes
    // them from the stored text too.
    if (!FindFighter(fighter->FighterID, fighter->Slot)) fighters.push_back(fighter);
  }
  Save();
}

void UserFighterData::Save() { PrefsHelper::SetStr(PrefsType::FIGHTER, CSVParser::Parse(fighters)); }

void UserFighterData::Clear() {
  fighters.clear();
  mSelectFighter = mGhostFighter = mShowInfoFighter = nullptr;
}

Shared<UserFighterData> UserFighterData::CreatePvP(int fighterID, int slot, int tribeID, int grade) {
  // A kept fighter comes back as it is, whatever tribe and grade are asked for, which is why
  // GetDataPvP removes an outdated one first.
  if (auto kept = FindFighter(fighterID, slot)) return kept;
  auto fighter = MakeShared<UserFighterData>(UserFighterData{.FighterID = fighterID, .Slot = slot});
  fighter->Random(tribeID, grade);
  fighters.push_back(fighter);
  Save();
  return fighter;
}

Shared<UserFighterData> UserFighterData::GetDataPvP(int slot, int tribeID, int grade) {
  constexpr int kID = ConfigData::PVP_FIGHTER_ID;
  // The removal does not save by itself, but the lookup in CreatePvP then finds nothing, and its
  // new draw saves the changed list.
  if (const auto kept = FindFighter(kID, slot); kept && (kept->TribeID != tribeID || kept->grade() != grade))
    RemoveFighter(kID, slot);
  return CreatePvP(kID, slot, tribeID, grade);
}

Shared<UserFighterData> UserFighterData::GetDataTutorial(int fighterID, int slot) {
  return MakeShared<UserFighterData>(UserFighterData{
      .FighterID = fighterID, .Slot = slot, .TribeID = slot, .WeaponID = Data_Tribe::GetData(slot)->WeaponID1});
}

void UserFighterData::RemoveFighter(int fighterID, int slot) {
  // Without a match FindFighter gives null, which equals no entry, so nothing is erased.
  if (fighterID != 0) std::erase(fighters, FindFighter(fighterID, slot));
}

SharedList<UserFighterData> UserFighterData::GetFighterList(int area, int stage, int level) {
  SharedList<UserFighterData> found;
  for (const auto& fighter : fighters) {
    const auto row = fighter->localData();
    // `stage` is matched against the row's Grade.
    if (row && row->AreaID == area && row->Grade == stage && row->Level == level) found.push_back(fighter);
  }
  return found;
}

void UserFighterData::Random(int tribeID, int grade) {
  if (tribeID == 0) {
    const auto row = localData();
    const auto drawn = row ? Data_Tribe::GetRandomTribe(row->AreaID) : nullptr;
    tribeID = drawn ? drawn->TribeID : 0;
  }
  // Both are set before the draw below, because tribeData and skillCount read them.
  TribeID = tribeID;
  Grade = grade;
  // A fighter whose area has no tribe keeps no skills and no weapon.
  const auto tribe = tribeData();
  if (!tribe) return;
  if (const int count = skillCount(); count > 0) {
    std::vector<int>& skills = tribe->skillList();
    // The list is held by reference, so the shuffle reorders it in place.
    SUtil::Randomize(skills);
    // With grade 3 the count is 2: places 0 and 1 take the first two shuffled ids and place 2
    // gives 0, as does a place past the end of a short list.
    const auto skillAt = [&](int i) { return i < count && i < std::ssize(skills) ? skills[i] : 0; };
    SkillID1 = skillAt(0);
    SkillID2 = skillAt(1);
    SkillID3 = skillAt(2);
  }
  WeaponID = tribe->WeaponID2 == 0 || SUtil::Random() ? tribe->WeaponID1 : tribe->WeaponID2;
}

Shared<Data_Fighter> UserFighterData::localData() const { return Data_Fighter::GetData(FighterID); }

Shared<Data_Tribe> UserFighterData::tribeData() const { return Data_Tribe::GetData(TribeID); }

int UserFighterData::grade() const { return Grade != 0 ? Grade : localData()->Grade; }

// PvP grades 1 to 4 give 0 to 3 skills.
int UserFighterData::skillCount() const { return Grade != 0 ? Grade - 1 : localData()->SkillCount; }

std::string UserFighterData::pattern() const {
  return tribeData()->GetPattern(Grade != 0 ? Grade + 1 : localData()->PatternGrade);
}

std::string UserFighterData::name() const {
  // The grade shown is the fighter row's, also for a fighter whose own grade differs.
  const auto row = localData();
  return ModuleText::Get(tribeData()->Name) + " " + ModuleText::GetFighterGrade(row ? row->Grade : 0);
}

}  // namespace pomble
