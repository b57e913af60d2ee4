/*
 * Runs the scripted lessons and talks of the battle tutorial. Check picks the routine for a story
 * step, and a lesson then freezes the fight, opens a dialog, shows a drag hint and waits for the
 * player to act. While the fight is frozen, OnItemLanded and OnItemTaken judge each drop: they
 * complete the step, let the item work, or call Retry to explain and show the hint again. The two
 * sides share no lesson variable; HeldFor works it out from the global stop flag and the completed
 * steps. FreezeWorld and ReleaseWorld therefore have to stay paired.
 */
#include "game/battle/IngameTutorial.h"

#include "game/arena/ItemIngameSlot.h"
#include "game/arena/PanelBattleInterface.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/RootSystem.h"
#include "game/battle/SceneIngame.h"
#include "game/battle/UnitFighter.h"
#include "game/battle/UnitItem.h"
#include "game/core/DialogScenario.h"
#include "game/core/NameHash.h"
#include "game/core/ScenarioManager.h"
#include "game/core/TimeScaleManager.h"

namespace pomble {
namespace {

using enum MainScenarioType;

constexpr int kStoneItemID = 1;
// An index, not an id: slot 1 is the second one, after the food in the front slot.
constexpr int kStoneSlot = 1;
/// The share of its HP at which the first fight stops to teach healing.
constexpr float kWoundedShare = 0.35f;
constexpr float kFreezeSettleSeconds = 0.3f;
constexpr Vec2 kDropHintOffset{0, 3};
constexpr float kStoneHintDistance = 1.7f;
constexpr float kStoneHintHeight = 0.5f;
constexpr float kHintPatienceSeconds = 2;
constexpr float kDropHintSize = 140;

/// The steps that are saved and then told on the result screen.
constexpr MainScenarioType kTalkSteps[] = {TUTO_INGAME_3,   TUTO_LEVELUP, TUTO_TIERUP_4,   TUTO_TIERUP2_3,
                                           JUNGLE_SILVER_2, JUNGLE_CLEAR, WATERFALL_CELAR, ROCK_CLEAR,
                                           SNOW_CLEAR,      FIRE_CLEAR};

enum class Lesson { None, Healing, Stone };

/// The lesson for which the fight is being held.
Lesson HeldFor() {
  // The stop flag is what turns judging on, so drops made while the fight runs are left alone.
  // Once the healing steps are complete, a hold can only mean the stone.
  if (!TimeScaleManager::isStopGround || ScenarioManager::IsComplete(TUTO_MIRACLE_4)) return Lesson::None;
  return ScenarioManager::IsComplete(TUTO_INGAME_3) ? Lesson::Stone : Lesson::Healing;
}

// The stone itself was dropped in the wrong place, whereas any other item was the wrong choice.
OtherScenarioType StoneHintFor(const UnitItem& item) {
  return item.itemData->ItemID == kStoneItemID ? OtherScenarioType::USE_MIRACLE_FAIL_2
                                               : OtherScenarioType::USE_MIRACLE_FAIL_4;
}

void ShowDropHint() {
  const IngameEnv& env = *IngameEnv::instance;
  ScenarioManager::instance()->SetDragEventWorld(env.slotList.front()->node().position(),
                                                 env.selectFighter->position() + kDropHintOffset, kDropHintSize);
}

// The target lies to the left of the player, the side that OnItemLanded accepts. With the player
// at x = 3 the hint points to x = 1.3.
void ShowStoneHint() {
  const IngameEnv& env = *IngameEnv::instance;
  ScenarioManager::instance()
      ->SetEvent(ScenarioEventType::UseStone)
      .SetDragEventWorld(env.slotList.at(kStoneSlot)->node().position(),
                         {env.selectFighter->position().x - kStoneHintDistance, kStoneHintHeight}, kDropHintSize);
}

/// Touching a slot takes the hint away. It comes back for a player who then drops nothing and is left with a frozen
/// fight.
Routine RepeatHintUntil(std::function<bool()> isDone, void (*showHint)()) {
  for (float idle = 0; !isDone(); co_await NextFrame()) {
    const bool isBusy = DialogScenario::isShow || Input::isPointerHeld() || !IngameEnv::instance->unitItemList.empty();
    // Idle time must be unbroken: a dialog, a held pointer or an item still in play sets it back
    // to 0.
    idle = isBusy ? 0 : idle + Time::delta();
    // The idle time keeps growing after the hint appears, so the check for a shown hint is what
    // stops it from restarting on each frame.
    if (idle > kHintPatienceSeconds && !ScenarioManager::instance()->isDragShown()) showHint();
  }
}

Action<> Completing(MainScenarioType type) {
  return Unowned([type] { ScenarioManager::SetComplete(type, false); });
}

// Ends on any change of the current step, which normally comes from a dialog callback.
Wait WhileAt(MainScenarioType type) {
  return Until([type] { return !IsCurrentStep(type); });
}

}  // namespace

bool IsCurrentStep(MainScenarioType type) { return ScenarioManager::curMainScenario() == static_cast<int>(type); }

POMBLE_COMPONENT(IngameTutorial);

void IngameTutorial::OnCreate() { instance = this; }

// A refused call leaves the running script alone, but an accepted one stops it first. The answer
// true means only that the step was incomplete: a step without a branch in CoScenarioProcess still
// ends the old script and starts nothing in its place.
bool IngameTutorial::Check(MainScenarioType type) {
  if (type == NONE) type = static_cast<MainScenarioType>(ScenarioManager::curMainScenario());
  if (ScenarioManager::IsComplete(type)) return false;
  mScenarioProcess.Stop();
  mScenarioProcess = StartRoutine(CoScenarioProcess(type));
  return true;
}

Routine IngameTutorial::CoScenarioProcess(MainScenarioType type) {
  if (type == TUTO_INGAME_2) {
    co_await CoTeachHealing();
  } else if (type == TUTO_MIRACLE_3) {
    co_await CoTeachStone();
  } else if (type == TUTO_MIRACLE_4) {
    co_await CoPraiseThrow();
  } else if (type == TUTO_TIERUP_3) {
    co_await CoTalkAfterPause(type, Completing(type));
  } else if (std::ranges::find(kTalkSteps, type) != std::end(kTalkSteps)) {
    // Completed before the talk, so Check refuses to tell it again if the player leaves halfway.
    // TUTO_TIERUP_3 above is completed by its callback instead.
    ScenarioManager::SetComplete(type, true);
    co_await CoTalkAfterPause(type, nullptr);
  }
}

// The block covers only the pause and is lifted before the dialog opens. The routine ends once the
// dialog has started, not when it closes, so whatever must follow the talk belongs in afterTalk.
Routine IngameTutorial::CoTalkAfterPause(MainScenarioType type, Action<> afterTalk) {
  ScenarioManager::instance()->SetBlock(true);
  co_await Seconds(1);
  ScenarioManager::instance()->SetBlock(false);
  DialogScenario::instance()->StartScenario(type, afterTalk);
}

// Has no end of its own. After the opening talk it holds the fight each time the player is
// wounded, until a later Check replaces the script.
Routine IngameTutorial::CoTeachHealing() {
  ScenarioManager::instance()->SetEnd();
  co_await CoTalkAfterPause(TUTO_INGAME_2, Guarded([] {
                              ScenarioManager::SetComplete(TUTO_INGAME_2, false);
                              SceneIngame::instance->ShowReadyGo();
                            }));

  const auto player = IngameEnv::instance->selectFighter->data;
  // With 200 HP the player counts as wounded at 70 or less.
  const auto isWounded = [player] { return player->curHp <= player->Hp * kWoundedShare; };
  for (;;) {
    // The fallen cannot be fed, and once the round is over there is no need.
    co_await Until(
        [&] { return isWounded() && player->curHp > 0 && IngameEnv::instance->gameState == GameState::Play; });
    FreezeWorld(true);
    co_await Seconds(kFreezeSettleSeconds);
    const auto hud = SceneIngame::instance->panelBattleInterface;
    DialogScenario::instance()->StartScenario(OtherScenarioType::USE_MIRACLE,
                                              {hud.get(), &PanelBattleInterface::ShowSlotGroup});
    // Gives the player something to drop, whatever was cooling when the fight stopped.
    ResetCooltimes();
    // The hint starts at the position of a slot, so it has to wait until the slot group has
    // finished sliding into view.
    co_await Until([&] { return hud->rtSlotGroup->anchoredPosition().y >= PanelBattleInterface::kSlotGroupShownY; });
    ShowDropHint();
    // The hold depends on HP and not on the item: a meal that lifts the player from 60 to 68 of
    // 200 HP leaves the fight frozen, and the hint returns.
    co_await RepeatHintUntil([&] { return !isWounded(); }, &ShowDropHint);
    ReleaseWorld();
  }
}

Routine IngameTutorial::CoTeachStone() {
  ScenarioManager::instance()->SetEnd().SetBlock(true);
  co_await Seconds(1);
  FreezeWorld(true);
  co_await Seconds(kFreezeSettleSeconds);
  ScenarioManager::instance()->SetBlock(false);
  // Has to come before the cooldown below, because it resets the front slot too.
  ResetCooltimes();
  // The food in the first slot is kept cooling, which leaves the stone to choose.
  IngameEnv::instance->slotList.front()->StartCoolTime(0);
  DialogScenario::instance()->StartScenario(TUTO_MIRACLE_3, &ShowStoneHint);
  // OnItemLanded ends this wait by completing the step when the stone lands where it should.
  co_await RepeatHintUntil([] { return !IsCurrentStep(TUTO_MIRACLE_3); }, &ShowStoneHint);
  // A retry may have reset all slots in the meantime, so the food is set cooling again before the
  // fight resumes.
  IngameEnv::instance->slotList.front()->StartCoolTime(0);
  ReleaseWorld();
}

// Freezes without blur, and holds the fight until the callback of the dialog completes the step
// and WhileAt sees the change.
Routine IngameTutorial::CoPraiseThrow() {
  ScenarioManager::instance()->SetBlock(true);
  co_await Seconds(0.1f);
  FreezeWorld(false);
  co_await Seconds(kFreezeSettleSeconds);
  ScenarioManager::instance()->SetBlock(false);
  DialogScenario::instance()->StartScenario(TUTO_MIRACLE_4, Completing(TUTO_MIRACLE_4));
  co_await WhileAt(TUTO_MIRACLE_4);
  ReleaseWorld();
}

// Remembers the choice of blur so that ReleaseWorld undoes only what was done here.
void IngameTutorial::FreezeWorld(bool withBlur) {
  mIsBlurred = withBlur;
  if (withBlur) {
    IngameEnv::instance->SetBlurLayer(true, 0.1f, 3, 3);
    // The lock goes on after the blur is set, and ReleaseWorld lifts it before clearing the blur,
    // so both calls run unlocked.
    IngameEnv::instance->isLockBlur = true;
  }
  TimeScaleManager::isStopGround = true;
  RootSystem::instance->SetEnabled(false);
  mFreeze.Hold();
}

void IngameTutorial::ReleaseWorld() {
  IngameEnv& env = *IngameEnv::instance;
  // Switches the AI on for all fighters in the list, whatever their flag was before the hold.
  for (const auto& fighter : env.unitList) fighter->data->aiFlag = true;
  ScenarioManager::instance()->SetEnd();
  if (mIsBlurred) {
    env.isLockBlur = false;
    env.SetBlurLayer(false, 0.2f, 0, 0);
  }
  mFreeze.Release();
  RootSystem::instance->SetEnabled(true);
  // From here on HeldFor answers None, and drops are no longer judged.
  TimeScaleManager::isStopGround = false;
}

void IngameTutorial::ResetCooltimes() {
  for (const auto& slot : IngameEnv::instance->slotList) slot->ResetCooltime();
}

void IngameTutorial::OnItemLanded(const UnitItem& item) {
  const Lesson lesson = HeldFor();
  if (lesson == Lesson::None) return;
  const bool touchesFighter = !item.col->Overlap(NameHash::MASK_FIGHTER).empty();
  if (lesson == Lesson::Healing) {
    // A drop that touches a fighter is left to OnItemTaken, which knows who took it.
    if (!touchesFighter) Retry(OtherScenarioType::USE_MIRACLE_FAIL_1);
    return;
  }
  // Three things must hold: no fighter touched, left of the player, and the stone itself. With the
  // player at x = 2, a stone at 0.5 completes the step and one at 2.5 leads to a retry.
  const bool isBehindPlayer = item.node().position().x < IngameEnv::instance->selectFighter->position().x;
  if (!touchesFighter && isBehindPlayer && item.itemData->ItemID == kStoneItemID) {
    ScenarioManager::SetComplete(TUTO_MIRACLE_3, false);
  } else {
    Retry(StoneHintFor(item));
  }
}

bool IngameTutorial::OnItemTaken(const UnitItem& item, const UnitFighter& taker) {
  const Lesson lesson = HeldFor();
  if (lesson == Lesson::None) return true;
  if (lesson == Lesson::Healing && IngameEnv::instance->selectFighter == &taker) {
    // Roots come back as soon as the player eats, while the rest of the freeze lasts until
    // CoTeachHealing sees enough HP.
    RootSystem::instance->SetEnabled(true);
    return true;
  }
  // Food taken by another fighter is refused. In the stone lesson every taking is refused, even by
  // the player, since the stone is meant to hit nobody.
  Retry(lesson == Lesson::Healing ? OtherScenarioType::USE_MIRACLE_FAIL_0 : StoneHintFor(item));
  return false;
}

void IngameTutorial::Retry(OtherScenarioType hint) {
  ScenarioManager::instance()->SetEnd();
  // The lesson is read now and kept for the callback, so the hint shown after the dialog fits the
  // drop that was judged.
  DialogScenario::instance()->StartScenario(hint, Guarded([lesson = HeldFor()] {
                                              ResetCooltimes();
                                              IngameEnv::instance->ClearFieldItem();
                                              if (lesson == Lesson::Healing) {
                                                ShowDropHint();
                                              } else {
                                                ShowStoneHint();
                                              }
                                            }));
}

}  // namespace pomble
