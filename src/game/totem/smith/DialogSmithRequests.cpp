/*
 * Turns the smith's buttons into requests to the server: order a box, merge totems, hurry a box
 * along and open it. Ordering and merging first check what the client already knows, so that the
 * smith can say what is wanting, and opening checks the time left. Panels and boards change in the
 * callbacks, where RevealNewTotems also picks up the cached list of totems for the reveal dialog.
 */
#include "game/core/ScenarioManager.h"
#include "game/data/Data_TotemBox.h"
#include "game/lobby/LobbyUnlocks.h"
#include "game/lobby/PanelStatus.h"
#include "game/lobby/SceneLobby.h"
#include "game/net/APIConnecter.h"
#include "game/net/Infra.h"
#include "game/state/UserInfoData.h"
#include "game/totem/Feedback.h"
#include "game/totem/smith/DialogSmith.h"
#include "game/totem/smith/ItemSmithTotemCreate.h"
#include "game/totem/smith/ItemSmithTotemMerge.h"
#include "game/totem/smith/ItemSmithWorking.h"
#include "game/totem/smith/ItemTotemBoxCountButton.h"
#include "game/totem/smith/SmithJob.h"
#include "game/ui/ModuleLoading.h"
#include "game/ui/ModuleToast.h"

namespace pomble {
namespace {

constexpr int kTextNotDoneYet = 187;
constexpr int kTextInventoryFull = 191;
constexpr int kTextNeedsCoins = 192;
constexpr int kTextTooFewMaterials = 12101;
constexpr int kTextNeedsSpiritStones = 12105;

void RevealNewTotems() {
  // There may be no list, and then no reveal is shown.
  if (const auto& totems = UserTotemData::cacheList()) SceneLobby::instance->ShowGetTotem(*totems);
}

}  // namespace

void DialogSmith::OnClick_Create() {
  if (itemCreate->GetCurrentTotalMatCount(false) < Data_TotemBox::min()->MinMat) {
    Say(kTextTooFewMaterials);
    return Feedback::Sound(SFXType::UIBtnDisable1);
  }
  Feedback::Sound(SFXType::UIBtn);
  // The tutorial has a word first, and then presses the button again.
  if (ScenarioManager::curMainScenario() == static_cast<int>(MainScenarioType::TUTO_TOTEM_MAKE_2)) {
    SceneLobby::instance->CheckMainScenario();
    return;
  }

  // BackPress clears this again, and OnClickOpenBox reads it to learn whether the player stayed
  // for the whole wait.
  mIsWaiting = true;
  const auto me = UserInfoData::me();
  // A count equal to the room is already full, hence the >=.
  if (std::ssize(UserTotemData::list()) >= me->InvenCount()) {
    Say(kTextInventoryFull);
    return APIConnecter::CommonFail(ServerState::MaxInven);
  }
  if (me->Coin < itemCreate->GetCurrentPrice()) {
    Say(kTextNeedsCoins);
    APIConnecter::CommonFail(ServerState::NeedCoin);
    return Feedback::Sound(SFXType::UIBtnDisable1);
  }
  const auto onCreated = Guarded([this] {
    SceneLobby::instance->touchCount = 0;
    // Asks SmithJob again, which brings in the working panel once a box is in hand.
    Reset();
  });
  APIConnecter::CreateTotemBox(
      itemCreate->GetCurrentMatCount(RewardType::Mat1), itemCreate->GetCurrentMatCount(RewardType::Mat2),
      itemCreate->GetCurrentMatCount(RewardType::Mat3), itemCreate->itemCountButton->Count(), WhileBusy(onCreated));
}

void DialogSmith::OnClick_Merge() {
  if (!itemMerge->CheckSelection()) return;
  if (UserInfoData::me()->Mat4 < itemMerge->price()) {
    Say(kTextNeedsSpiritStones);
    APIConnecter::CommonFail(ServerState::NeedMat);
    return Feedback::Sound(SFXType::UIBtnDisable1);
  }
  Feedback::Sound(SFXType::UIBtn);
  const auto onMerged = Guarded([this] {
    // The merged totems must leave the choice before the board is drawn again.
    itemMerge->selectDataList.Clear();
    itemMerge->UpdateInfo();
    PanelStatus::instance->UpdateInfo(true);
    RevealNewTotems();
  });
  APIConnecter::MergeTotem(itemMerge->selectDataList.ids(), WhileBusy(onMerged));
}

void DialogSmith::OnClickFastOpen() {
  Feedback::Sound(SFXType::UIBtn);
  APIConnecter::FastOpenTotemBox(WhileBusy(Guarded([this] {
    Reset();
    workingPanel->EndProcess();
  })));
}

void DialogSmith::OnClickOpenBox() {
  Feedback::Sound(SFXType::UIBtn);
  // Anything under one second counts as done: 0 or a time already past goes through, 1 does not.
  if (SmithJob::remainingSeconds() >= 1) return ModuleToast::Show(kTextNotDoneYet);
  // Read once, so that the request and its callback agree even if the tutorial moves on in
  // between.
  const bool isTutorial = !IsPastTutorial();
  const auto onOpened = Guarded([this, isTutorial] {
    if (!isTutorial && mIsWaiting) Infra::ReportAchieve(AchieveType::EnjoyWating, 1);
    RevealNewTotems();
    Reset();
  });
  (isTutorial ? APIConnecter::GetTotemBoxTuto : APIConnecter::GetTotemBox)(WhileBusy(onOpened));
}

}  // namespace pomble
