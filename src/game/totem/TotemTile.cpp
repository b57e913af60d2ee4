/*
 * Shows a totem in a cell, or a hollow in its place. One tile can serve many totems in turn, since
 * each call switches both halves and a real totem rewrites the whole picture.
 */
#include "game/totem/TotemTile.h"

#include "game/core/ResourceCommon.h"
#include "game/core/ResourceLobby.h"
#include "game/data/ConfigData.h"
#include "game/data/Data_Totem.h"
#include "game/state/UserTotemData.h"

namespace pomble {

POMBLE_COMPONENT(TotemTile);

void TotemTile::Bind(Binder& bind) { BIND(goEmpty, goTotem, imgIcon, imgBg, imgCell, imgTotemType, txtLevel); }

void TotemTile::SetData(const Shared<UserTotemData>& totem) {
  // Null is tested first, so the id is read only from a record that exists.
  const bool isBlank = !totem || totem->ID == 0;
  goEmpty->SetActive(isBlank);
  goTotem->SetActive(!isBlank);
  // The hidden half keeps its old icon and level until the next real totem.
  if (isBlank) return;

  const auto row = totem->totemData();
  txtLevel->SetText(Format("LV.{0:D}", totem->Level));
  imgIcon->sprite = ResourceCommon::GetTotemIconImage(*row);
  imgBg->sprite = ResourceLobby::GetTotemInvenFrameSprite(row->Grade);
  imgCell->color = ConfigData::GetTotemBgGradeColor(row->Grade);
  imgTotemType->sprite = ResourceLobby::GetTotemTypeSprite(row->TotemType);
  imgTotemType->color = ConfigData::GetTotemIconGradeColor(row->Grade);
}

}  // namespace pomble
