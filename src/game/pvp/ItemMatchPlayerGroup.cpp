/*
 * Shows one side of a match and reports taps on its fighter with the index that SetData was given,
 * so one handler can serve several sides.
 */
#include "game/pvp/ItemMatchPlayerGroup.h"

#include "game/core/ResourceCommon.h"
#include "game/data/Data_Tribe.h"
#include "game/ui/ModuleText.h"
#include "game/ui/NativeImage.h"

namespace pomble {

POMBLE_COMPONENT(ItemMatchPlayerGroup);

void ItemMatchPlayerGroup::Bind(Binder& bind) {
  BIND(txtName, txtTrophy, txtFighterName, imgTier, imgFighterMask, goChosen);
  // Reads the index at the time of the tap, so binding once is enough even when SetData changes
  // it.
  bind.Click("btnFighter", Guarded([this] { OnClickFighterInfo(mIndex); }));
}

void ItemMatchPlayerGroup::SetData(const std::string& name, int tier, int trophy, int index, int selectTribe,
                                   int fighterGrade) {
  txtName->SetText(name);
  txtTrophy->SetText(std::to_string(trophy));
  imgTier->sprite = ResourceCommon::GetPvPTierIconImage(tier);
  // The tribe must exist in the table, as its row is used unchecked.
  ModuleText::Set(txtFighterName, Data_Tribe::GetData(selectTribe)->Name);
  ShowNative(*imgFighterMask, ResourceCommon::GetMask(selectTribe, fighterGrade));
  mIndex = index;
}

}  // namespace pomble
