/*
 * Lets the user pick fighters from a scrolling table and change the ids of those picked. Both
 * components work on the scene's one list of chosen rows: a table cell adds or erases its row, and
 * an editor erases the row of the fighter it shows. Each then fires its own static
 * OnSelectCallback, through which the owner refreshes the other side. Typed ids wait as pending
 * values in the editor and reach the fighter only through Save.
 */
#include "game/devtools/TestBedFighters.h"

#include "engine/widget/InputField.h"
#include "game/data/Data_Equip.h"
#include "game/data/Data_Item.h"
#include "game/data/Data_Skill.h"
#include "game/data/Data_Tribe.h"
#include "game/devtools/SceneTestBed.h"
#include "game/ui/ModuleText.h"
#include "model/Numbers.h"

namespace pomble {
namespace {

// Colours the name of a typed id that was accepted, against the white of a stored one.
constexpr Color kChanged{1, 0.92f, 0.016f};

SharedList<Data_Fighter>& Chosen() { return SceneTestBed::instance->selectFighterList; }
bool IsChosen(const Shared<Data_Fighter>& row) { return std::ranges::find(Chosen(), row) != Chosen().end(); }

std::optional<std::string> TribeName(int tribeID) {
  const auto tribe = Data_Tribe::GetData(tribeID);
  return tribe ? std::optional(ModuleText::Get(tribe->Name)) : std::nullopt;
}

// The label is the weapon's item type and not its own name, so two weapons of one type read the
// same.
std::optional<std::string> WeaponName(int itemID) {
  const auto weapon = Data_Equip::GetData(itemID);
  if (!weapon) return std::nullopt;
  return ModuleText::GetItemType(static_cast<ItemType>(weapon->itemData()->Category));
}

}  // namespace

std::optional<std::string> SkillName(int skillID) {
  const auto skill = Data_Skill::GetData(skillID);
  return skill ? std::optional(ModuleText::Get(skill->Name)) : std::nullopt;
}

// The three stats are read from the table row, while the pattern comes from the fighter itself.
std::string DescribeFighter(const UserFighterData& fighter) {
  const auto row = fighter.localData();
  return Format("{0}\nAtkPower: {1}\nHP: {2}\nSpeed: {3}", fighter.pattern(), row->AtkPower, row->Hp, row->Speed);
}

POMBLE_COMPONENT(TestBedCellFighter);

void TestBedCellFighter::Bind(Binder& bind) {
  BIND(txtName, txtDesc, txtSelect);
  bind.Click("btnSelect", {this, &TestBedCellFighter::ToggleSelect});
}

void TestBedCellFighter::DisplayItem(const Shared<Data_Fighter>& row) {
  mData = row;
  txtName->SetText(fmt::format("(ID:{})", row->FighterID));
  txtDesc->SetText(fmt::format("{}등급 패턴\n{}개 스킬", row->PatternGrade, row->SkillCount));
  txtSelect->SetText(IsChosen(row) ? "해제" : "선택");
}

// The erase doubles as the test: a count of 0 means that the row was not chosen, so it is added at
// the end. A full list changes nothing and fires no callback.
void TestBedCellFighter::ToggleSelect() {
  if (std::erase(Chosen(), mData) == 0) {
    if (Chosen().size() == SceneTestBed::kMostFighters) return;
    Chosen().push_back(mData);
  }
  DisplayItem(mData);
  OnSelectCallback();
}

POMBLE_COMPONENT(TestBedSelectFighter);

void TestBedSelectFighter::Bind(Binder& bind) {
  BIND(txtName, txtDesc);
  bind.Click("btnRemove", {this, &TestBedSelectFighter::Deselect});
  mEntries = {{&UserFighterData::TribeID, TribeName},
              {&UserFighterData::WeaponID, WeaponName},
              {&UserFighterData::SkillID1, SkillName},
              {&UserFighterData::SkillID2, SkillName},
              {&UserFighterData::SkillID3, SkillName}};
  // The numbers in the node names follow the order of mEntries: entry0 is the tribe, entry1 the
  // weapon, and entry2 to entry4 are the skills.
  for (size_t i = 0; i < mEntries.size(); ++i) {
    Entry& entry = mEntries[i];
    bind.Field(fmt::format("entry{}/input", i), entry.input);
    bind.Field(fmt::format("entry{}/txtValue", i), entry.label);
    // The handler keeps a reference into mEntries, so the vector must not grow or be assigned
    // again after this loop.
    entry.input->onEndEdit = Guarded([this, &entry](const std::string& text) { Change(entry, text); });
  }
}

void TestBedSelectFighter::Show(const Shared<UserFighterData>& data) {
  mData = data;
  txtName->SetText(fmt::format("{}(ID:{})", data->name(), data->FighterID));
  txtDesc->SetText(DescribeFighter(*data));
  SetActive(true);
  for (Entry& entry : mEntries) {
    // Pending starts as the stored id, so Save writes back the same value for a field that nobody
    // touched. An id of 0 hides its whole row, which leaves an unused skill slot without an input.
    entry.pending = *data.*entry.field;
    entry.input->node().parent()->SetActive(entry.pending != 0);
    entry.input->SetText("");
    ShowCurrent(entry);
  }
}

void TestBedSelectFighter::ShowCurrent(const Entry& entry) const {
  entry.label->color = kWhite;
  entry.label->SetText(entry.nameOf(*mData.*entry.field).value_or(""));
}

void TestBedSelectFighter::Change(Entry& entry, const std::string& text) const {
  const auto id = ParseNumber<int>(text);
  // Text that does not parse and an id without a row both leave the name empty, so neither becomes
  // a pending id.
  const auto name = id ? entry.nameOf(*id) : std::nullopt;
  if (!name) return ShowCurrent(entry);
  entry.label->color = kChanged;
  entry.label->SetText(*name);
  entry.pending = *id;
}

// An editor that has not shown a fighter yet has nothing to write to.
void TestBedSelectFighter::Save() const {
  if (!mData) return;
  for (const Entry& entry : mEntries) *mData.*entry.field = entry.pending;
}

void TestBedSelectFighter::Deselect() {
  std::erase(Chosen(), mData->localData());
  SetActive(false);
  OnSelectCallback();
}

}  // namespace pomble
