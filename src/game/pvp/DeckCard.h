#pragma once

#include "game/state/UserTotemDeckData.h"
#include "game/totem/cards/ItemPlayerInfo.h"
#include "game/ui/ModuleText.h"

namespace pomble {

/// Fills a player card. The owner's name stands elsewhere on these screens, so its plate tells the totems' power.
inline void ShowDecks(ItemPlayerInfo& card, const Shared<UserTotemDeckData>& totems,
                      const Shared<UserMiracleDeckData>& miracles, const MiracleAction& onClickMiracle) {
  constexpr int kTextPower = 21600;
  card.SetData(totems, miracles, onClickMiracle, true);
  card.txtName->SetText(ModuleText::GetFormat(kTextPower, totems->GetStatusSum()));
}

}  // namespace pomble
