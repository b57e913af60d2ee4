/*
 * Shows one part on a set's page, from a view that already holds either the numbers of the
 * player's copy or those of the kind. Each Set writes every field again, so the same node can pass
 * from an owned part to a missing one.
 */
#include "game/collection/totems/ItemTotemCollectionIndividualInfo.h"

#include "game/collection/selection/ItemFighterInfoAbility.h"
#include "game/collection/totems/ViewDataTotemCollectionSetInfo.h"
#include "game/core/ResourceCommon.h"
#include "game/core/ResourceLobby.h"
#include "game/data/ConfigData.h"
#include "game/data/Data_Totem.h"
#include "game/totem/Feedback.h"
#include "game/ui/ModuleText.h"

namespace pomble {

POMBLE_COMPONENT(ItemTotemCollectionIndividualInfo);

void ItemTotemCollectionIndividualInfo::Bind(Binder& bind) {
  BIND(levelText, gradeText, attackPowerText, hpText, iconImage, frameImage, totemTypeImage);
  BIND(abilities, optionGroup, noTotemObject);
}

void ItemTotemCollectionIndividualInfo::Set(const ViewDataTotemCollectionIndividualInfo& info) {
  const Data_Totem& kind = *info.totemData;
  levelText->SetText(Format("LV.{0}", info.Level));
  gradeText->SetText(ModuleText::GetTotemGrade(kind.Grade));
  Feedback::SetInk(gradeText, ConfigData::GetTotemGradeColor(kind.Grade));
  attackPowerText->SetText(std::to_string(info.AttackPower));
  hpText->SetText(std::to_string(info.Hp));

  iconImage->sprite = ResourceCommon::GetTotemIconImage(kind);
  // A part never owned is tinted black, which leaves its silhouette.
  iconImage->color = info.Acquired ? kWhite : Color::Rgb(0);
  frameImage->sprite = ResourceLobby::GetTotemInvenFrameSprite(kind.Grade);
  totemTypeImage->sprite = ResourceLobby::GetTotemTypeSprite(kind.TotemType);
  totemTypeImage->color = ConfigData::GetTotemIconGradeColor(kind.Grade);

  // Runs over the rows of the layout, not over the effects: with three rows and one effect, the
  // last two are emptied.
  for (size_t i = 0; i < abilities.size(); ++i) {
    i < info.effects.size() ? abilities[i]->Set(info.effects[i].name, info.effects[i].amount) : abilities[i]->Empty();
  }
  optionGroup->SetActive(info.Acquired);
  noTotemObject->SetActive(!info.Acquired);
}

}  // namespace pomble
