// When the lobby's tutorials run. What they do is LobbyScripts' business.
#include "game/core/ScenarioManager.h"
#include "game/data/Data_Goods.h"
#include "game/lobby/LobbyScripts.h"
#include "game/lobby/LobbyUnlocks.h"
#include "game/lobby/SceneLobby.h"

namespace pomble {
namespace {

bool IsGateOpen(SubScenarioType type) {
  switch (type) {
    case SubScenarioType::ARENA_RULE:
      return ScenarioManager::IsComplete(MainScenarioType::JUNGLE_SILVER_1);
    case SubScenarioType::QUEST:
      return FirstAreaGrade() >= kQuestGrade;
    case SubScenarioType::TOTEM_MULTI:
      return ScenarioManager::CheckEventCondition(type);
    case SubScenarioType::DAILY_REWARD:
      return Data_Goods::CheckOpenGoods(kDailyGoodsID);
    case SubScenarioType::PVP_START:
      return FirstAreaGrade() >= kPvPGrade;
    default:
      return true;
  }
}

}  // namespace

bool PvPLesson::IsAt(int index) {
  return !ScenarioManager::IsComplete(SubScenarioType::PVP_START) &&
         ScenarioManager::instance()->scenarioIndex == index;
}

bool SceneLobby::CheckMainScenario(MainScenarioType type) {
  if (type == MainScenarioType::NONE) type = static_cast<MainScenarioType>(ScenarioManager::curMainScenario());
  auto* scripts = node().TryGet<LobbyScripts>();
  if (!scripts || ScenarioManager::IsComplete(type)) return false;
  StartScript(scripts->MainScript(type));
  return true;
}

bool SceneLobby::CheckSubScenario(SubScenarioType type, bool isForce) {
  auto* scripts = node().TryGet<LobbyScripts>();
  if (!scripts || mScenarioProcess.isRunning()) return false;
  if (!isForce && (ScenarioManager::IsComplete(type) || !IsGateOpen(type))) return false;
  StartScript(scripts->SubScript(type));
  return true;
}

bool SceneLobby::IsPlayScenario() const {
  return mScenarioProcess.isRunning() || ScenarioManager::instance()->isPlayEvent();
}

void SceneLobby::StartScript(Routine script) {
  mScenarioProcess.Stop();
  const RoutineHandle process = StartRoutine(std::move(script));
  // Another script may have started inside this one: for good if this one has ended, and otherwise only because this
  // one opened a screen that asks for it again.
  if (!process.isRunning()) return;
  mScenarioProcess.Stop();
  mScenarioProcess = process;
}

}  // namespace pomble
