// What the lobby asks of the server once a visit.
#include "game/lobby/PanelLobby.h"
#include "game/net/APIConnecter.h"
#include "game/state/UserAreaStageData.h"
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

void TellOfAbandonedMatch(int messageKey) {
  DialogCommon::instance()
      ->Title(ModuleText::Get(kTextAbandoned))
      .Yes(ModuleText::Get(kTextOK))
      .Open(ModuleText::Get(messageKey));
}

}  // namespace

void PanelLobby::CheckSummary() {
  if (mIsGetSummary) return;
  APIConnecter::GetSummary(WhileBusy(nullptr));

  if (const auto record = UserPvPData::me(); record && record->Status == static_cast<int>(PvPStatus::Battle)) {
    return APIConnecter::CheckAbandonPvP(Guarded([](ServerState state) {
      if (state == ServerState::Success) TellOfAbandonedMatch(kTextAbandonedPvP);
    }));
  }
  if (const auto stage = UserAreaStageData::GetGiveUpBattle()) {
    APIConnecter::UpdateFighterInfo(stage->AreaID, stage->StageID, Guarded([](ServerState state) {
                                      state == ServerState::Success ? TellOfAbandonedMatch(kTextAbandonedStage)
                                                                    : APIConnecter::CommonFail(state);
                                    }));
  }
  mIsGetSummary = true;
}

}  // namespace pomble
