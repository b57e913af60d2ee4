/*
 * Fills a panel with one totem's numbers, set and abilities. SetData writes the texts anew,
 * whereas ShowNextLevel appends to those for level, attack and health, so it belongs after SetData
 * and once only, or the additions pile up. The progress of the set is counted in the current deck,
 * not among all the totems that the player owns.
 */
#include "game/totem/TotemDetails.h"

#include "game/data/ConfigData.h"
#include "game/data/DataManager.h"
#include "game/data/Data_Totem.h"
#include "game/data/Data_TotemAbility.h"
#include "game/data/Data_TotemSet.h"
#include "game/state/UserTotemData.h"
#include "game/state/UserTotemDeckData.h"
#include "game/totem/Feedback.h"
#include "game/totem/TotemTile.h"
#include "game/ui/ModuleText.h"
#include "model/rules/Formulas.h"

namespace pomble {
namespace {

constexpr Color kIncompleteSetColor = Color::Rgb(0x8c8583);
constexpr float kSetTitleHeight = 30;

/// How many parts of the totem's set stand on its floor of the deck being edited.
int CountSetParts(const UserTotemData& totem) {
  const auto deck = UserTotemDeckData::GetData(DeckType::Current);
  const int floor = deck->GetTotemSlot(totem.ID);
  const auto row = totem.totemData();
  int count = 0;
  for (int part = 0; part < UserTotemDeckData::kParts; ++part) {
    const auto other = UserTotemData::GetData(deck->Get(floor, part));
    // Category and grade must both match, and a slot whose id finds no totem is passed over. The
    // totem itself is counted too when it stands on this floor.
    if (other && other->totemData()->Category == row->Category && other->totemData()->Grade == row->Grade) ++count;
  }
  return count;
}

void AppendNext(const Ref<Text>& text, int next) {
  // A next value of 0 or less leaves the text as it was.
  if (next >= 1) ModuleText::Add(text, Format("<color=#ccff55><size=15>▶</size>{0:D}</color>", next));
}

}  // namespace

POMBLE_COMPONENT(TotemDetails);

void TotemDetails::Bind(Binder& bind) {
  BIND(tile, txtName, txtGrade, txtTotemLevel, txtAtkValue, txtHpValue, txtSetEffectTitle, txtSetEffectDesc);
  BIND(rtSetEffectBox, rtSetEffectArrow, goAbilities, txtAbilityTitleList, txtAbilityValueList);
  BIND_ATTRS(bShowSetDesc);
}

void TotemDetails::SetData(const Shared<UserTotemData>& totem) {
  const auto row = totem->totemData();
  tile->SetData(totem);
  ModuleText::Set(txtName, row->Name);
  txtGrade->SetText(ModuleText::GetTotemGrade(row->Grade));
  Feedback::SetInk(txtGrade, ConfigData::GetTotemGradeColor(row->Grade));
  txtTotemLevel->SetText(Format("LV.{0:D}", totem->Level));
  txtAtkValue->SetText(Format("{0:D}", totem->totemAtk()));
  txtHpValue->SetText(Format("{0:D}", totem->totemHP()));
  ShowSet(*totem);
  ShowAbilities(*totem);
}

void TotemDetails::ShowNextLevel(const UserTotemData& totem) {
  const int next = totem.Level + 1;
  AppendNext(txtTotemLevel, next);
  // The formulas take the level as an argument, so the coming values are worked out without
  // touching the totem.
  AppendNext(txtAtkValue, TotemAttack(DataManager::tables(), *totem.totemData(), next));
  AppendNext(txtHpValue, TotemHealth(DataManager::tables(), *totem.totemData(), next));
}

void TotemDetails::ShowSet(const UserTotemData& totem) {
  const auto set = Data_TotemSet::GetData(totem.totemData()->Category, totem.totemData()->Grade);
  const int count = CountSetParts(totem);
  // With two parts in place the title ends in (2/3) and keeps the colour of an incomplete set.
  // Without a set the title is emptied.
  txtSetEffectTitle->SetText(set ? Format("ㆍ{0} ({1:D}/3)", ModuleText::Get(set->Name), count) : "");
  // False when there is no set, which keeps the next line from reading the grade of a null one.
  const bool isComplete = set && count == UserTotemDeckData::kParts;
  Feedback::SetInk(txtSetEffectTitle, isComplete ? ConfigData::GetTotemGradeColor(set->Grade) : kIncompleteSetColor);

  const bool isOpen = set && bShowSetDesc;
  // A negative x scale mirrors the arrow while the description is folded.
  rtSetEffectArrow->SetScale({bShowSetDesc ? 1.0f : -1.0f, 1});
  txtSetEffectDesc->SetActive(isOpen);
  if (isOpen) ModuleText::Set(txtSetEffectDesc, set->Desc);
  // Measured after the text is set, since the height depends on the words. A description 40 high
  // makes the box 30 + 40 = 70; folded, the box is 30.
  const float descHeight = isOpen ? txtSetEffectDesc->preferredHeight() : 0;
  txtSetEffectDesc->node().SetHeight(descHeight);
  rtSetEffectBox->SetHeight(kSetTitleHeight + descHeight);
}

void TotemDetails::ShowAbilities(const UserTotemData& totem) {
  goAbilities->SetActive(totem.AbilityType1 != 0 || totem.AbilityType2 != 0 || totem.AbilityType3 != 0);
  // Abilities count from 1 and the lists from 0, so ability 1 goes into element 0.
  for (int index = 1; index <= std::ssize(txtAbilityTitleList); ++index) {
    const auto& title = txtAbilityTitleList[index - 1];
    const auto& value = txtAbilityValueList.at(index - 1);
    const auto type = static_cast<UnitStatus>(totem.GetAbilityType(index));
    if (type == UnitStatus::None) {
      // Emptied because the panel may still hold the texts of the totem shown before.
      title->SetText("");
      value->SetText("");
      continue;
    }
    title->SetText(Format("ㆍ{0}", ModuleText::GetStatus(type)));
    value->SetText(
        Format(ConfigData::GetStatusFormat(type), ConfigData::GetStatus(type, totem.GetAbilityValue(index))));
    // The colour goes by the roll, while the number on show comes from GetAbilityValue.
    const bool isTopRoll = Data_TotemAbility::IsMaxValue(totem.GetAbilityRoll(index));
    const Color color = ConfigData::GetStatusTextColor(isTopRoll ? TextColorType::Yellow : TextColorType::Default);
    Feedback::SetInk(title, color);
    Feedback::SetInk(value, color);
  }
}

}  // namespace pomble
