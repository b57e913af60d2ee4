/*
 * Deals the statues out to the cards in order and stops at the shorter of the two lists.
 */
#include "game/quest/PanelFaith.h"

#include "game/quest/CellFaith.h"

namespace pomble {

POMBLE_COMPONENT(PanelFaith);

void PanelFaith::Bind(Binder& bind) { BIND(cells); }

void PanelFaith::UpdateInfo() {
  const auto views = FaithViewData::GetAll();
  for (size_t i = 0; i < std::min(views.size(), cells.size()); ++i) cells[i]->Set(views[i]);
}

}  // namespace pomble
