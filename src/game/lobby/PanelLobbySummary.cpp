// What the lobby sees to once: the request for a review, the notices, and the summary with its mail.
#include "game/core/PrefsHelper.h"
#include "game/lobby/PanelLobby.h"
#include "game/lobby/SceneLobby.h"
#include "game/net/APIConnecter.h"
#include "game/services/DialogMail.h"
#include "game/services/DialogNotice.h"
#include "game/services/DialogReview.h"
#include "game/state/UserAreaStageData.h"
#include "game/state/UserInfoData.h"
#include "game/state/UserPvPData.h"
#include "game/ui/DialogCommon.h"
#include "game/ui/ModuleLoading.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr int kTextOK = 101;
constexpr int kTextAbandoned = 124;
constexpr int kTextAbandonedStage = 125;
constexpr int kTextAbandonedPvP = 775;
constexpr int kLastLevelBeforeReview = 4;

// The title and the single button are the same for both kinds of match; the message key tells a
// stage from a PvP match.
void TellOfAbandonedMatch(int messageKey) {
  DialogCommon::instance()
      ->Title(ModuleText::Get(kTextAbandoned))
      .Yes(ModuleText::Get(kTextOK))
      .Open(ModuleText::Get(messageKey));
}

}  // namespace

// Asks at most once per stored state, from level 5 on. `stored` keeps the value read before the
// default is written, so a first call never asks. A player first seen at level 3 gets Start, and
// is asked on a later call at level 5; one first seen at level 7 gets End at once.
bool PanelLobby::CheckReviewFlowEvent() {
  constexpr int kUnset = -1;
  const auto store = [](ReviewState state) { PrefsHelper::SetInt(PrefsType::REVIEW, static_cast<int>(state)); };
  const int stored = PrefsHelper::GetInt(PrefsType::REVIEW, kUnset);
  const bool isSeasoned = UserInfoData::me()->Level > kLastLevelBeforeReview;
  // Someone who brings a seasoned account to this device is not asked.
  if (stored == kUnset) store(isSeasoned ? ReviewState::End : ReviewState::Start);
  if (stored != static_cast<int>(ReviewState::Start) || !isSeasoned) return false;
  SceneLobby::instance->ShowReview();
  // End is stored as soon as the dialog has been shown, whatever the player does with it.
  store(ReviewState::End);
  return true;
}

void PanelLobby::ShowMail() {
  auto& mails = APIConnecter::cacheMailData;
  // A repeated summary must not put its mail in place of one that is being read.
  if (mails.empty() || SceneLobby::instance->dialogMail->isShow()) return;
  // The mail is copied because pop destroys the element that top refers to.
  const MailData mail = mails.top();
  mails.pop();
  // Passing itself as the callback makes the chain: each call takes one mail off the shared cache,
  // until it is empty.
  SceneLobby::instance->ShowMail(mail, {this, &PanelLobby::ShowMail});
}

void PanelLobby::CheckSummary() {
  if (mIsGetSummary) return;
  // Notices go first. While any are cached, nothing is requested and mIsGetSummary stays false, so
  // a later refresh comes back to the summary.
  if (!APIConnecter::cacheNoticeData.empty()) return SceneLobby::instance->dialogNotice->ShowDialog();
  APIConnecter::GetSummary(WhileBusy({this, &PanelLobby::ShowMail}));

  // A record still in Battle while the player is in the lobby belongs to a match that was left. It
  // is looked at before the stages, and one call follows up only one of the two.
  if (const auto record = UserPvPData::me(); record && record->Status == static_cast<int>(PvPStatus::Battle)) {
    return APIConnecter::CheckAbandonPvP(Guarded([](ServerState state) {
      if (state == ServerState::Success) TellOfAbandonedMatch(kTextAbandonedPvP);
    }));
  }
  if (const auto stage = UserAreaStageData::GetGiveUpBattle()) {
    APIConnecter::UpdateFighterInfo(stage->AreaID, stage->StageID, Guarded([](ServerState state) {
                                      // A failure here goes to CommonFail, while the PvP check
                                      // above passes over it in silence.
                                      state == ServerState::Success ? TellOfAbandonedMatch(kTextAbandonedStage)
                                                                    : APIConnecter::CommonFail(state);
                                    }));
  }
  mIsGetSummary = true;
}

}  // namespace pomble
