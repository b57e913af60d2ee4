// What the player sees of each result code.

#include "engine/app/Engine.h"
#include "game/core/GameManager.h"
#include "game/data/Data_TotemInven.h"
#include "game/net/APIConnecter.h"
#include "game/net/FailureHooks.h"
#include "game/net/Infra.h"
#include "game/net/MessageBox.h"
#include "game/net/RequestData.h"
#include "game/state/UserInfoData.h"
#include "game/ui/ModuleLoading.h"
#include "game/ui/ModuleText.h"
#include "game/ui/ModuleToast.h"

namespace pomble {
namespace {

constexpr int kLocalNewVersion = 8;
constexpr int kLocalBackToTitle = 11;
constexpr int kLocalWrongRequest = 19;
constexpr int kLocalCouponTitle = 1002;
constexpr int kLocalCouponInvalid = 1003;
constexpr int kLocalCouponExpired = 1004;
constexpr int kLocalCouponUsed = 1005;

constexpr int kTextOK = 101;
constexpr int kTextClose = 102;
constexpr int kTextQuit = 156;
constexpr int kTextGo = 157;
constexpr int kTextNotCleared = 166;
constexpr int kTextUserNotFound = 167;
constexpr int kTextInfraFail = 169;
constexpr int kTextNeedCoin = 172;
constexpr int kTextNeedGem = 173;
constexpr int kTextNeedMat = 174;
constexpr int kTextInventoryAtLimit = 175;
constexpr int kTextEnlargeInventory = 176;
constexpr int kTextOtherLogin = 177;
constexpr int kTextWrongName = 178;
constexpr int kTextNeedToken = 764;
constexpr int kTextPvPBan = 784;

std::string Word(int key) { return ModuleText::Get(key); }
std::string Local(int key) { return ModuleText::GetLocal(key); }

void RestartAtTitle() {
  // Back presses are turned off before the fade begins, so that none acts on a panel while the
  // scene is changing.
  SUIPanel::ignoreBackPress = true;
  GameManager::FadeToScene(SceneType::Title);
}

void QuitForUpdate() {
  // The store page has to be asked for first, since quitting ends the program that asks.
  Infra::StorePage();
  Engine::Quit();
}

void OfferStore(int textKey, Action<> goThere) {
  MessageBox().Yes(Word(kTextGo), std::move(goThere)).No(Word(kTextClose)).Open(Word(textKey));
}

void OfferLargerInventory() {
  const auto me = UserInfoData::me();
  const auto row = me ? Data_TotemInven::GetData(me->Inven) : nullptr;
  // The row is null without user data, and also when the table has no step up from the present
  // size. Both end in a plain toast, with no purchase offered.
  if (!row) return ModuleToast::Show(kTextInventoryAtLimit);
  // Nothing is sent until the player agrees; the status display is refreshed once the request is
  // done. A row going from 10 to 15 reads as 20 to 30 slots in the question below.
  const auto enlarge = [] { APIConnecter::UpgradeInven(WhileBusy([] { FailureHooks::refreshStatus(); })); };
  // The table counts pairs of slots.
  MessageBox()
      .Yes("", enlarge)
      .No()
      .Open(ModuleText::GetFormat(kTextEnlargeInventory, row->NeedGem, row->BeforeInven * 2, row->AfterInven * 2));
}

void RefuseCoupon(int localKey) {
  MessageBox().Title(Local(kLocalCouponTitle)).Yes(Word(kTextOK)).Open(Local(localKey));
}

// Gives the box a single button, so the player gets no second choice. Without an action, as for
// the PvP ban, the button has nothing further to run.
void Insist(std::string message, std::string label, Action<> action = nullptr) {
  MessageBox().Force().Yes(std::move(label), std::move(action)).Open(std::move(message));
}

}  // namespace

// Maps a result code to a toast, a box or an offer to resend. The code need not come from a reply:
// the name dialog passes NeedGem itself when the player is short of gems. A code without a case of
// its own ends in the resend offer.
void APIConnecter::CommonFail(ServerState state) {
  using enum ServerState;
  switch (state) {
    case ServerFail:
      // The count starts again from zero, so a retry the player asks for is not charged with the
      // attempts already made. The default case leaves the count as it is.
      mCurRetryCount = 0;
      return OfferResend(state);
    case WrongRequest:
      return Insist(Local(kLocalWrongRequest) + "\n" + Local(kLocalBackToTitle), Word(kTextGo), &RestartAtTitle);
    case UserDataNotFound:
      return ModuleToast::Show(kTextUserNotFound);
    case TimeOut:
      return ModuleToast::Show(Local(kLocalNoAnswer));
    case InfraFail:
      return ModuleToast::Show(kTextInfraFail);
    case NeedUpdate:
      return Insist(Local(kLocalNewVersion), Local(kLocalUpdate), &QuitForUpdate);
    case Maintenance:
      // The text is the one UpdateInfo last stored, so UpdateInfo has to see the reply before this
      // runs.
      return Insist(mStateMsg, Local(kLocalQuit), &Engine::Quit);
    case OtherLogin:
      return Insist(Word(kTextOtherLogin), Word(kTextQuit), &Engine::Quit);
    case PvPBan:
      return Insist(Word(kTextPvPBan), Word(kTextOK));
    case NeedCoin:
      return OfferStore(kTextNeedCoin, [] { FailureHooks::moveShortcut(ShortcutType::Store_Coin); });
    case NeedGem:
      return OfferStore(kTextNeedGem, [] { FailureHooks::moveShortcut(ShortcutType::Store_Gem); });
    case NeedMat:
      return OfferStore(kTextNeedMat, [] { FailureHooks::showStore(StoreCategory::Material); });
    case NeedToken:
      return MessageBox().Yes("", [] { FailureHooks::showBuyPvPToken(); }).No().Open(Word(kTextNeedToken));
    case MaxInven:
      return OfferLargerInventory();
    case WrongNickName:
      return MessageBox().Yes(Word(kTextOK)).Open(Word(kTextWrongName));
    case QuestNotCleared:
    case AchievementNotCleared:
      return ModuleToast::Show(kTextNotCleared);
    case CouponInvalidRequest:
      return RefuseCoupon(kLocalCouponInvalid);
    case CouponExpiredToken:
    case CouponNotAvailable:
      return RefuseCoupon(kLocalCouponExpired);
    case CouponAlreadyUsed:
      return RefuseCoupon(kLocalCouponUsed);
    default:
      return OfferResend(state);
  }
}

void APIConnecter::OfferResend(ServerState state) {
  // Only the request that was refused may go again; any other would be applied twice.
  const bool wasRefused = mLastAnswered && mLastAnswered->resultCode == state && state != ServerState::Success;
  // If the last answer carried NeedGem and the state is ServerFail, the codes differ and null is
  // held. Success never qualifies, even when both codes match, because that request has already
  // been applied. The box opens in either case.
  HoldForResend(wasRefused ? mLastAnswered : nullptr);
  Insist(Local(kLocalServerTrouble), Local(kLocalRetry), &ResendHeld);
}

}  // namespace pomble
