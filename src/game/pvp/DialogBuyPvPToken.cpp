/*
 * Runs the token offer: a routine rewrites count, time left and price each second from a local
 * countdown. The dialog ends through OnFull in two ways, when that countdown fills up or when the
 * purchase goes through. A click works out its own countdown from the record and does not use the
 * one on display.
 */
#include "game/pvp/DialogBuyPvPToken.h"

#include "game/data/DataManager.h"
#include "game/net/APIConnecter.h"
#include "game/pvp/PanelStatusPvP.h"
#include "game/pvp/TokenCountdown.h"
#include "game/state/UserInfoData.h"
#include "game/ui/ModuleLoading.h"
#include "game/ui/ModuleText.h"
#include "model/rules/Prices.h"

namespace pomble {
namespace {

constexpr int kTextOffer = 763;
/// The last token is not sold when it is nearer than this, in seconds.
constexpr int kShortestWaitToBuy = 10;

}  // namespace

POMBLE_COMPONENT(DialogBuyPvPToken);

void DialogBuyPvPToken::Bind(Binder& bind) {
  BIND(txtDesc, txtToken, txtTokenTime);
  bind.Click("btnYes", {this, &DialogBuyPvPToken::OnClick_Yes});
  bind.Click("btnNo", {this, &DialogBuyPvPToken::BackPress});
}

void DialogBuyPvPToken::ShowInfo() {
  effect().Open();
  // An earlier routine is stopped first, or two loops would write the same labels after a repeated
  // ShowInfo.
  mUpdateDesc.Stop();
  mUpdateDesc = StartRoutine(CoUpdateDesc());
}

Routine DialogBuyPvPToken::CoUpdateDesc() {
  // If the tokens are already full, the body never runs and the dialog closes at once.
  for (auto tokens = TokenCountdown::FromRecord(); !tokens.isFull(); tokens.Tick()) {
    txtToken->SetText(tokens.CountText());
    txtTokenTime->SetText(tokens.TimeText());
    txtDesc->SetText(ModuleText::GetFormat(kTextOffer, PvPTokenPrice(DataManager::tables(), tokens.count)));
    co_await RealSeconds(1);
  }
  OnFull();
}

void DialogBuyPvPToken::OnClick_Yes() {
  const auto tokens = TokenCountdown::FromRecord();
  // With a maximum of 5, a click at 4 tokens and 9 seconds left does nothing, while at 10 seconds
  // it goes on to the gem check.
  if (tokens.isFull() || (tokens.count + 1 == tokens.max && tokens.remainTime < kShortestWaitToBuy)) return;
  if (UserInfoData::me()->Gem < PvPTokenPrice(DataManager::tables(), tokens.count)) {
    return APIConnecter::CommonFail(ServerState::NeedGem);
  }
  APIConnecter::BuyPvPToken(WhileBusy({this, &DialogBuyPvPToken::OnFull}));
}

void DialogBuyPvPToken::OnFull() {
  PanelStatusPvP::instance->UpdateInfo(true);
  Close();
}

}  // namespace pomble
