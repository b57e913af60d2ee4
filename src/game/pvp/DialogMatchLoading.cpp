/*
 * Fades the loading cover in and out, and blocks the back key for as long as it is up.
 */
#include "game/pvp/DialogMatchLoading.h"

#include "game/lobby/Fading.h"
#include "game/ui/SUIPanel.h"

namespace pomble {
namespace {

constexpr float kFadeTime = 0.2f;

}  // namespace

POMBLE_COMPONENT(DialogMatchLoading);

void DialogMatchLoading::ShowLoading() {
  canvasGroup->alpha = 0;
  FadeIn(canvasGroup, node(), kFadeTime);
  // Calls must come in pairs: a second ShowLoading before HideLoading would save true here, and
  // the key would stay blocked afterwards.
  mWasBackIgnored = std::exchange(SUIPanel::ignoreBackPress, true);
}

void DialogMatchLoading::HideLoading() {
  FadeOut(canvasGroup, node(), kFadeTime);
  SUIPanel::ignoreBackPress = mWasBackIgnored;
}

}  // namespace pomble
