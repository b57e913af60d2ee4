/*
 * Opens the lobby's service dialogs: mail, settings, credits, review and exit. They differ in what
 * happens around the dialog: most hide the status bar first, and some also blur the background.
 */
#include "game/lobby/PanelStatus.h"
#include "game/lobby/SceneLobby.h"
#include "game/services/DialogCredit.h"
#include "game/services/DialogExit.h"
#include "game/services/DialogMail.h"
#include "game/services/DialogNotice.h"
#include "game/services/DialogReview.h"
#include "game/services/DialogSetting.h"
#include "game/ui/ModuleBlurPanel.h"

namespace pomble {
namespace {

constexpr float kQuickFade = 0.1f;

// Shared by settings and credits, which need no data before they open.
void ShowPage(SceneLobby& lobby, SUIPanel& page) {
  lobby.panelStatus->HideAll(kQuickFade);
  lobby.panelBlur->SetBlurPanel(true).SetDefault().SetDuration(kQuickFade);
  page.ShowDialog();
}

}  // namespace

void SceneLobby::BindServices(Binder& bind) {
  BIND(dialogMail, dialogNotice, dialogSetting, dialogCredit, dialogReview, dialogExit);
}

void SceneLobby::ShowMail(const MailData& data, Action<> callback) {
  dialogMail->SetData(data, std::move(callback));
  dialogMail->ShowDialog();
}

void SceneLobby::ShowSetting() { ShowPage(*this, *dialogSetting); }
void SceneLobby::ShowCredit() { ShowPage(*this, *dialogCredit); }

// Hides the status like ShowPage but asks for no blur.
void SceneLobby::ShowReview() {
  panelStatus->HideAll(kQuickFade);
  dialogReview->ShowDialog();
}

void SceneLobby::ShowExit() {
  // The blur is given the dialog's BackPress as its action, and its duration is left unset here.
  panelBlur->SetBlurPanel(true, {dialogExit.get(), &DialogExit::BackPress}).SetDefault();
  panelStatus->HideAll(kQuickFade);
  dialogExit->ShowDialog();
}

}  // namespace pomble
