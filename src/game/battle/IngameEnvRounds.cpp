/*
 * Runs the rounds of a battle from placing the fighters to announcing the winner. ResetStage
 * clears what the last round left and lines the fighters up, and StartStage then sets the clock,
 * the cooldowns and the two timed routines going. EndBattle leads through CoEndBattle, which may
 * wait for a revival, to FinishRound, which counts the wins, sets the End state and calls
 * OnEndBattle. IsEndRound and IsEndGame read the living fighters and those win counts.
 */
#include "game/arena/CrowdController.h"
#include "game/arena/ItemFighterHP.h"
#include "game/arena/ItemIngameSlot.h"
#include "game/arena/ItemTalkbox.h"
#include "game/arena/PanelBattleInterface.h"
#include "game/arena/PanelGhostItem.h"
#include "game/arena/PanelStageInterface.h"
#include "game/battle/IProjectile.h"
#include "game/battle/Impact.h"
#include "game/battle/InDataGhost.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/RoleManager.h"
#include "game/battle/RootSystem.h"
#include "game/battle/SceneIngame.h"
#include "game/battle/Stage.h"
#include "game/battle/ThrowItem.h"
#include "game/battle/UnitFighter.h"
#include "game/battle/UnitItem.h"
#include "game/core/SUtil.h"
#include "game/core/ScenarioManager.h"
#include "game/data/ConfigData.h"
#include "game/net/Infra.h"
#include "game/skills/SpellBase.h"

namespace pomble {
namespace {

constexpr float kStartEdgeX = 5;
constexpr float kStartY = -0.9f;
constexpr float kStartZStep = 0.1f;

constexpr int kSuddenDeathBuffID = 64;
constexpr float kEndlessRoundSeconds = 120;
constexpr float kLoudnessPerRound = 0.005f;
constexpr float kSuddenDeathLoudness = 0.05f;

// Matches the hold and fade of kLastChanceImpact, 0.75 + 2.25.
constexpr float kRevivalSeconds = 3;
constexpr Impact kLastChanceImpact{.timeScale = 0.1f, .hold = 0.75f, .fade = 2.25f, .shakeTime = 0.4f, .shakePower = 2};
constexpr Impact kFinalBlowImpact{.timeScale = 0.1f, .hold = 0.5f, .fade = 0.5f, .shakeTime = 0.4f, .shakePower = 2};

}  // namespace

void IngameEnv::ResetStage() {
  gameState = GameState::Ready;
  // Comes before the clearing, so that a pending sudden death or revival wait of the old round
  // can't act on the new one.
  StopAllRoutines();
  trnCameraTarget = nullptr;
  // The ghost may have cast one after the last blow, and it would strike the fighters in their new places.
  for (const auto& spell : Scenes::FindAll<SpellBase>()) spell->ForceStop();
  PlaceFighters();
  ClearFieldItem();
  ClearFlyingObjects();
  ItemIngameSlot::ClearSelection();
  InitSlots();

  const SceneIngame& scene = *SceneIngame::instance;
  if (ghostData) scene.panelGhostItem->Cancel();
  // Uses the number of finished rounds, so the first round gets 0 and the third 2 * 0.005 = 0.01.
  // Assigning it also drops what sudden death added.
  CrowdController::instance->loudWeight = mCurRound * kLoudnessPerRound;
  ++mCurRound;
  scene.panelStageInterface->SetRound(mCurRound);
  scene.panelBattleInterface->CancelJudgment();
}

void IngameEnv::PlaceFighters() {
  SUtil::Randomize(unitList);
  // Swapping after the shuffle puts the player's fighter first, and so at the left edge, while the
  // others keep random places.
  if (const auto player = std::ranges::find(unitList, selectFighter); player != unitList.end()) {
    std::iter_swap(unitList.begin(), player);
  }
  const int count = static_cast<int>(unitList.size());
  // Spreads the fighters evenly from -5 to 5: four of them stand 10 / 3 apart, at about -5, -1.67,
  // 1.67 and 5. The max keeps a lone fighter from dividing by 0.
  const float spacing = 2 * kStartEdgeX / std::max(1, count - 1);
  for (int i = 0; i < count; ++i) {
    UnitFighter& fighter = *unitList[i];
    const float x = spacing * i - kStartEdgeX;
    fighter.node().SetPosition({x, kStartY}, kStartZStep * i);
    // Turns the fighter towards the middle; one at exactly 0 gets 1.
    fighter.SetFacing(x > 0 ? -1 : 1);
    fighter.ResetAll();
    const bool isGhosts = enemyFighter == &fighter;
    // The shuffle changed who stands at position i, so the bar and the talk box have to be tied to
    // their fighter anew.
    hpList[i]->Show(fighter, trnFighterHudPos->position().y, selectFighter == &fighter, isGhosts);
    talkboxList[i]->Init(fighter);
  }
}

void IngameEnv::ClearFieldItem() {
  // Empties the member list before the loop, so an Out that touches that list can't disturb the
  // iteration. ClearFlyingObjects does the same.
  for (const auto& item : std::exchange(unitItemList, {})) item->Out();
}

void IngameEnv::ClearFlyingObjects() {
  const auto projectiles = std::exchange(projectileList, {});
  for (auto projectile = projectiles.rbegin(); projectile != projectiles.rend(); ++projectile) (*projectile)->Out();
  for (const auto& item : std::exchange(throwItemList, {})) item->Out(0);
}

void IngameEnv::StartStage() {
  const SceneIngame& scene = *SceneIngame::instance;
  scene.panelStageInterface->StartRound();
  scene.panelBattleInterface->SetCharacterCursor(selectFighter->node());
  for (const auto& fighter : unitList) fighter->data->isPlayAI = true;
  Resume();
  TimeScaleManager::isStopGround = false;
  RootSystem::instance->SetEnabled(true);
  processSuddenDeath = StartRoutine(CoProcessSuddenDeath());
  mProcessRoundTime = StartRoutine(CoProcessRoundTime());
  for (const auto& slot : slotList) slot->StartCoolTime(miracleBonus.openingWeight());
  if (ghostData) {
    scene.panelGhostItem->Cancel();
    ghostData->InitState();
  }
}

Routine IngameEnv::CoProcessSuddenDeath() {
  // Cleared before the tutorial check, so the flag of an earlier round doesn't survive when this
  // routine returns early.
  bSuddenDeath = false;
  if (!ScenarioManager::IsComplete(MainScenarioType::TUTO_END)) co_return;
  co_await Seconds(ConfigData::ROUND_TIME);
  SceneIngame::instance->panelBattleInterface->StartJudgment();
  // Adds to the weight that ResetStage set, so the third round reaches 0.01 + 0.05 = 0.06.
  CrowdController::instance->loudWeight += kSuddenDeathLoudness;
  for (const auto& fighter : unitList)
    RoleManager::ApplyBuff(*fighter, InDataBuff::Create(fighter, kSuddenDeathBuffID));
  bSuddenDeath = true;
}

// FinishRound stops this routine, so the achievement goes to a round that is still undecided when
// the time is up.
Routine IngameEnv::CoProcessRoundTime() {
  co_await Seconds(kEndlessRoundSeconds);
  Infra::ReportAchieve(AchieveType::Endlessgame, 1);
}

void IngameEnv::EndBattle(const Ref<UnitFighter>& winUnit) {
  // A newer call replaces a wait in progress, so one ending at a time is pending.
  mEndBattle.Stop();
  mEndBattle = StartRoutine(CoEndBattle(winUnit));
}

// With a winner, a ready ghost counts when the winner isn't its fighter. An empty winner differs
// from both fighters, so after a double fall either side's revival can be a reason to wait.
bool IngameEnv::CanRevive(const Ref<UnitFighter>& winUnit) const {
  const bool canGhost = ghostData && ghostData->isReadyRevive();
  const bool isWanted = (reviveSlot && winUnit != selectFighter) || (canGhost && winUnit != ghostData->selectFighter);
  return isWanted && (canGhost || (reviveSlot && reviveSlot->IsUsable()));
}

// Takes the winner by value, because the routine goes on after the caller's reference may be gone.
Routine IngameEnv::CoEndBattle(Ref<UnitFighter> winUnit) {
  if (CanRevive(winUnit)) {
    kLastChanceImpact.Play();
    co_await TimeScaleManager::YieldSec(kRevivalSeconds);
    // A revival during the wait can bring the living back above one, and then the fight continues
    // without a result.
    if (!IsEndRound() && !IsEndGame()) co_return;
    // Who stands may have changed during the wait, so the winner is looked up again; it is empty
    // if nobody does.
    winUnit = firstLivingFighter();
  } else {
    kFinalBlowImpact.Play();
  }
  FinishRound(winUnit);
}

void IngameEnv::FinishRound(const Ref<UnitFighter>& winUnit) {
  processSuddenDeath.Stop();
  mProcessRoundTime.Stop();
  // Wins are counted before OnEndBattle, so a listener that asks IsEndGame sees this round
  // included.
  for (const auto& fighter : livingFighters()) ++fighter->data->winCount;
  // With one fighter left, winUnit must be given, since it is used without a test. When all have
  // fallen, this part is skipped.
  if (livingCount() == 1) {
    winUnit->Act(UnitAction::Win, true);
    winUnit->Halt();
    winUnit->Stop();
    winUnit->RemoveAllBuffs();
  }
  if (gameState == GameState::End) return;
  // Set before the callback, so a listener already finds the End state.
  gameState = GameState::End;
  OnEndBattle(winUnit);
}

bool IngameEnv::IsEndRound() const { return livingCount() <= 1; }

// With a single round, the game ends with the round or as soon as the player's fighter falls. With
// more, everyone still standing needs `rounds` wins, and either one fighter is left or the
// player's is down. For three rounds, a lone survivor with 2 wins means another round.
bool IngameEnv::IsEndGame() const {
  const int rounds = GameManager::currentStage->round();
  if (rounds <= 1) return IsEndRound() || !selectFighter->isAlive();
  const auto living = livingFighters();
  const bool haveAllWon =
      std::ranges::all_of(living, [rounds](const auto& unit) { return unit->data->winCount >= rounds; });
  // The test for empty is needed because all_of is true for an empty list.
  return !living.empty() && haveAllWon && (living.size() == 1 || !selectFighter->isAlive());
}

void IngameEnv::Skip() {
  const auto living = livingFighters();
  if (living.empty()) return;
  // Chosen from a snapshot of the living, so deaths during the loop don't affect it.
  const auto survivor = SUtil::RandomPick(living);
  for (const auto& fighter : living) {
    // The cast drops the fraction and the 1 makes up for it: 40.6 HP gives 41 damage, just enough
    // to exceed it.
    if (fighter != survivor) fighter->Damaged(static_cast<int>(fighter->data->curHp) + 1, true, nullptr);
  }
}

}  // namespace pomble
