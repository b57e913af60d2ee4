#include "game/lobby/LobbyUnlocks.h"

#include "game/collection/selection/Leagues.h"
#include "game/core/ScenarioManager.h"
#include "game/state/UserAreaData.h"
#include "game/ui/DialogCommon.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr int kFirstArea = 1;
constexpr int kTextOK = 101;
constexpr int kTextOpensAfter = 179;

}  // namespace

bool IsPastTutorial() { return ScenarioManager::IsComplete(MainScenarioType::TUTO_END); }

int FirstAreaGrade() {
  const auto area = UserAreaData::GetData(kFirstArea);
  return area ? area->Grade : 0;
}

void ExplainLocked(int titleKey, int grade) {
  DialogCommon::instance()
      ->Title(ModuleText::Get(titleKey))
      .Yes(ModuleText::Get(kTextOK))
      .Open(ModuleText::GetFormat(kTextOpensAfter, ModuleText::GetAreaName(kFirstArea),
                                  ModuleText::GetLeagueGrade(grade - 1, kLevelsPerGrade)));
}

}  // namespace pomble
