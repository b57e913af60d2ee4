/*
 * Explains either a fighter's skill or a miracle in the same dialog. Each SetData writes the icon,
 * title, type and cost for its kind, and then passes the description to SetBody, which switches
 * the parts that differ and fits the box to the text. Opening and closing the dialog are also
 * reported to LobbyLessons.
 */
#include "game/lobby/DialogSkillInfo.h"

#include "game/collection/selection/LobbyLessons.h"
#include "game/core/ResourceCommon.h"
#include "game/data/Data_Skill.h"
#include "game/lobby/PanelStatus.h"
#include "game/state/UserItemData.h"
#include "game/totem/shaman/MiracleText.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr int kTextCooldown = 123;
constexpr int kTextSeconds = 197;
/// What the box needs around its description.
constexpr float kFrameHeight = 322;

}  // namespace

POMBLE_COMPONENT(DialogSkillInfo);

void DialogSkillInfo::Bind(Binder& bind) {
  BIND(rtBox, goCooltimeIcon, goStaminaIcon, txtTitle, txtDesc, txtType, txtLevel, txtCooltime, imgSkillIcon);
}

void DialogSkillInfo::SetData(const Data_Skill& skill) {
  imgSkillIcon->sprite = ResourceCommon::GetSkillIconImage(skill.SkillID);
  ModuleText::Set(txtTitle, skill.Name);
  txtType->SetText(ModuleText::GetSkillType(skill.skillType()));
  // Both kinds share this text: a skill puts its stamina here and a miracle its cooldown. SetBody
  // shows the icon that matches.
  txtCooltime->SetText(Format("{0} {1}", ModuleText::GetStatus(UnitStatus::Stamina), skill.Stamina));
  std::string desc = ModuleText::GetSkillDesc(skill);
  std::erase(desc, '-');
  SetBody(std::move(desc), false);
}

void DialogSkillInfo::SetData(const UserItemData& item) {
  const auto data = item.data();
  const auto level = item.levelData();
  imgSkillIcon->sprite = ResourceCommon::GetItemIconImage(data->IconIndex);
  ModuleText::Set(txtTitle, data->name());
  const std::string category = ModuleText::GetMiracleType(data->itemCategory());
  const bool isSpell = data->itemType() == ItemType::Spell;
  // A spell shows its category alone, while other items add their item type after it.
  txtType->SetText(isSpell ? category : Format("{0} - {1}", category, ModuleText::GetItemType(data->itemType())));
  // Only a miracle writes the level. A skill leaves the old text in place, since SetBody hides it.
  txtLevel->SetText(Format("LV.{0:D}", item.Level));
  txtCooltime->SetText(
      Format("{0} {1}", ModuleText::Get(kTextCooldown), ModuleText::GetFormat(kTextSeconds, level->CoolTime)));
  SetBody(MiracleText(*level, *level).Describe(data->Desc), true);
}

void DialogSkillInfo::SetBody(std::string desc, bool isMiracle) {
  txtLevel->SetActive(isMiracle);
  goCooltimeIcon->SetActive(isMiracle);
  goStaminaIcon->SetActive(!isMiracle);
  txtDesc->SetText(std::move(desc));
  // The order matters: the preferred height depends on the new text, and the box then builds on
  // the height of the description. A description 100 high gives a box of 422.
  txtDesc->node().SetHeight(txtDesc->preferredHeight());
  rtBox->SetHeight(txtDesc->node().size().y + kFrameHeight);
}

void DialogSkillInfo::UpdateInfo() {
  PopupDialog::UpdateInfo();
  // The dialog can open without a status panel, so the panel is asked to make room only if it
  // exists.
  if (PanelStatus::instance) PanelStatus::instance->MakeRoom();
  LobbyLessons::OnExplanationOpened();
}

void DialogSkillInfo::OnClosed() { LobbyLessons::OnExplanationClosed(); }

}  // namespace pomble
