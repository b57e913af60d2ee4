#include "game/lobby/store/CellGoods.h"
#include "game/lobby/store/DialogStore.h"
#include "game/lobby/tutorial/Guide.h"
#include "game/lobby/tutorial/Steps.h"
#include "game/totem/smith/DialogSmith.h"
#include "game/totem/smith/ItemSmithTotemCreate.h"
#include "game/totem/smith/ItemTotemBoxCountButton.h"

namespace pomble::tutorial {
namespace {

constexpr int kTalkManyBoxes = 513;
constexpr int kTalkMerging = 514;
constexpr int kTalkDailyGoods = 517;
constexpr int kTalkDailyGoodsShown = 518;

/// Three talks in a row of the table: before the control is used, over the dialog that it opens, and after that.
struct ArenaLesson {
  int firstTalk;
  Vec2 control;
  Vec2 size;
};

ArenaLesson ArenaLessonOf(SubScenarioType lesson) {
  constexpr Vec2 kRulesButton{-320.1f, -277};
  constexpr Vec2 kRulesButtonSize{139.8f, 100};
  switch (lesson) {
    case SubScenarioType::GHOST_AI:
      return {524, {313, 186}, {65, 65}};
    case SubScenarioType::CROWD_0:
      return {527, kRulesButton, kRulesButtonSize};
    case SubScenarioType::CROWD_1:
      return {530, kRulesButton, kRulesButtonSize};
    default:
      return {521, kRulesButton, kRulesButtonSize};
  }
}

/// The dialog that the control opens moves the index on from these, as it opens and as it closes.
constexpr int kAwaitingOpen = 2;
constexpr int kAwaitingClose = 4;

/// The skill dialog, which closes as the lesson on rules begins, may have given the back key back.
void HoldBackKey(SubScenarioType lesson) {
  if (lesson == SubScenarioType::ARENA_RULE) SUIPanel::ignoreBackPress = true;
}

void Finish() {
  overlay().scenarioIndex = 0;
  ReleasePlayer();
}

}  // namespace

Routine ExplainSmithTrade() {
  const auto workshop = lobby().dialogSmith;
  co_await Pause(0.3f);
  overlay().scenarioIndex = 0;
  co_await Hear(kTalkManyBoxes, 1);
  Spotlight(workshop->itemCreate->itemCountButton->rtButtonBox);
  co_await Seconds(2.5f);

  ScenarioManager::SetComplete(SubScenarioType::TOTEM_MULTI);
  co_await Hear(kTalkMerging, 2);
  Spotlight(workshop->rtBtnMerge);
  ClearAndUnblock();
  Finish();
}

Routine ExplainDailyGoods() {
  const auto store = lobby().dialogStore;
  co_await Pause(0.3f);
  overlay().scenarioIndex = 0;
  co_await Hear(kTalkDailyGoods, 1);
  store->SetFocus(StoreCategory::Material);
  co_await Seconds(1);
  Spotlight(store->freeMatGoods);
  co_await Seconds(2.5f);

  overlay().SetEnd();
  ScenarioManager::SetComplete(SubScenarioType::DAILY_REWARD);
  Talk(kTalkDailyGoodsShown);
  Finish();
}

Routine ExplainArena(SubScenarioType lesson) {
  const auto [firstTalk, control, size] = ArenaLessonOf(lesson);
  co_await Pause(0.3f);
  HoldBackKey(lesson);
  overlay().scenarioIndex = 0;
  co_await Hear(firstTalk, 1);
  co_await Seconds(0.5f);

  HoldBackKey(lesson);
  ClearAndUnblock().SetDim(control, size.x, size.y).scenarioIndex = kAwaitingOpen;
  co_await IndexReaches(kAwaitingOpen + 1);
  co_await Pause(1.5f);
  Talk(firstTalk + 1, [] { overlay().scenarioIndex = kAwaitingClose; });
  co_await IndexReaches(kAwaitingClose + 1);
  co_await Seconds(0.5f);

  ScenarioManager::SetComplete(lesson);
  Talk(firstTalk + 2);
  Finish();
}

}  // namespace pomble::tutorial
