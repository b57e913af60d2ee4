/*
 * Writes one row of an ability list, a bulleted description beside its amount, or blanks both
 * texts so that the row can stay in place.
 */
#include "game/collection/selection/ItemFighterInfoAbility.h"

#include "game/totem/cards/StatusText.h"

namespace pomble {

POMBLE_COMPONENT(ItemFighterInfoAbility);

void ItemFighterInfoAbility::Set(const std::string& desc, std::string amountText) {
  mDescText->SetText(Bulleted(desc));
  mAmountText->SetText(std::move(amountText));
  mAmountText->align = {1, 0.5f};
}

void ItemFighterInfoAbility::Empty() {
  mDescText->SetText("");
  mAmountText->SetText("");
}

}  // namespace pomble
