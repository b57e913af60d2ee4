/*
 * Draws one fighter in a cell and passes a tap on, with that fighter's data, to a handler that all
 * the cells share.
 */
#include "game/collection/fighters/CellFighterCollection.h"

#include "game/collection/CollectionResources.h"
#include "game/ui/NativeImage.h"

namespace pomble {
namespace {

/// How much colour the cell of a missing fighter keeps.
constexpr float kMissingTone = 0.21f;

}  // namespace

POMBLE_COMPONENT(CellFighterCollection);

void CellFighterCollection::Bind(Binder& bind) {
  BIND(fighterImage, fighterBackgroundImage, winCountText, playCountText);
  bind.Click("btnFighter", Guarded([this] { onClick(mData); }));
}

void CellFighterCollection::DisplayItem(const ViewDataCollectionIndividualFighter& fighter) {
  // A copy is kept because the click handler needs it later; showing another fighter in this cell
  // replaces it.
  mData = fighter;
  ShowNative(*fighterImage, fighter.GetMaskSprite());
  // Black as a tint leaves just the outline of the mask.
  fighterImage->color = fighter.Collected ? kWhite : Color::Rgb(0);
  fighterBackgroundImage->sprite = CollectionResources::FighterBackground(fighter.Grade);
  // A missing fighter's background gets 1 - 0.21 = 0.79 of grey, a collected one's none.
  fighterBackgroundImage->grey = fighter.Collected ? 0 : 1 - kMissingTone;
  winCountText->SetText(Format("{0:N0}", fighter.Collected ? fighter.WinCount : 0));
  playCountText->SetText(Format("{0:N0}", fighter.Collected ? fighter.PlayCount : 0));
}

}  // namespace pomble
