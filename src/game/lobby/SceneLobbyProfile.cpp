/*
 * Opens the profile, with the player's own data or a given set, and the dialogs reached from it.
 * BindProfile hangs the blur and the status changes on the show callbacks, so the openers need not
 * repeat them. Changes of name and comment carry a callback that refills the profile. While the
 * PvP lesson is incomplete, opening the profile or the comment entry also drives its script.
 */
#include "game/core/ScenarioManager.h"
#include "game/lobby/LobbyScripts.h"
#include "game/lobby/PanelStatus.h"
#include "game/lobby/SceneLobby.h"
#include "game/pvp/DialogInputComment.h"
#include "game/pvp/DialogProfile.h"
#include "game/pvp/DialogUserTitleInfo.h"
#include "game/ui/ModuleBlurPanel.h"

namespace pomble {
namespace {

constexpr float kBlurTime = 0.1f;

}  // namespace

void SceneLobby::BindProfile(Binder& bind) {
  BIND(dialogProfile, dialogUserTitleInfo, dialogInputComment);
  dialogProfile->OnShowCallback = Guarded([this] {
    panelBlur->SetBlurPanel(true, {dialogProfile.get(), &DialogProfile::BackPress}).SetDefault().SetDuration(kBlurTime);
    panelStatus->MakeRoom();
  });
  dialogInputComment->OnShowCallback = Guarded([this] {
    panelBlur->SetBlurPanel(true).SetDefault().SetDuration(kBlurTime);
    // The first comment is entered without the coins being brought in.
    if (!DialogInputComment::IsFirst()) panelStatus->ShowCoinGroup(0.2f);
  });

  const Action<> refill{dialogProfile.get(), &DialogProfile::SetOwnData};
  dialogProfile->OnClickNameChange = Guarded([this, refill] { ShowInputName(refill, 0); });
  dialogProfile->OnClickCommentChange = Guarded([this, refill] { ShowInputComment(refill, 0); });
  dialogProfile->OnClickTitleInfo = {this, &SceneLobby::ShowUserTItleInfo};
}

void SceneLobby::ShowProfile() {
  dialogProfile->SetOwnData();
  dialogProfile->Show();
  // The profile is already open when the lesson's script starts.
  if (PvPLesson::IsAt(PvPLesson::kOpenProfile)) CheckSubScenario(SubScenarioType::PVP_START);
}

void SceneLobby::ShowProfile(const InDataUserInfoSet& infoSet) {
  dialogProfile->SetData(infoSet, {this, &SceneLobby::ShowMiracleInfo});
  dialogProfile->Show();
}

void SceneLobby::ShowUserTItleInfo() { dialogUserTitleInfo->ShowDialog(); }

void SceneLobby::ShowInputComment(Action<> callback, int titleID) {
  if (PvPLesson::IsAt(PvPLesson::kOpenProfile)) {
    // The index moves even if CheckSubScenario then declines because a script is still running.
    const auto moveLessonTo = [this](int index) {
      ScenarioManager::instance()->scenarioIndex = index;
      CheckSubScenario(SubScenarioType::PVP_START);
    };
    moveLessonTo(PvPLesson::kOpenComment);
    // This replaces the caller's callback for the length of the lesson, so it has to refill the
    // profile itself before moving the lesson on.
    callback = Guarded([this, moveLessonTo] {
      dialogProfile->SetOwnData();
      moveLessonTo(PvPLesson::kCommentEntered);
    });
  }
  dialogInputComment->SetData(std::move(callback), titleID);
  dialogInputComment->ShowDialog();
}

}  // namespace pomble
