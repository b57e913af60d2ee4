/*
 * Copies one season's record into the row's texts and tier icon. Bind must have run before
 * DisplayItem, which uses the references without checking them.
 */
#include "game/pvp/CellHallOfFame.h"

#include "game/core/ResourceCommon.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr int kTextSeason = 766;

}  // namespace

POMBLE_COMPONENT(CellHallOfFame);

void CellHallOfFame::Bind(Binder& bind) {
  PlayerCell::Bind(bind);
  BIND(txtName, txtLevel, txtComment, txtSeason, imgTier);
}

void CellHallOfFame::DisplayItem(const HallOfFameData& data) {
  mUid = data.uid;
  txtName->SetText(data.name);
  txtLevel->SetText(std::to_string(data.level));
  txtComment->SetText(data.comment);
  // The season number is filled into the wording of text 766.
  txtSeason->SetText(ModuleText::GetFormat(kTextSeason, data.season));
  imgTier->sprite = ResourceCommon::GetPvPTierIconImage(data.tier);
}

}  // namespace pomble
