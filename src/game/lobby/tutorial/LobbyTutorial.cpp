/*
 * Chooses the coroutine that plays a tutorial step, a story step or a one-time lesson, and runs it
 * for the lobby. A main step first sets the lobby panel up for its number and then holds the
 * player; a lesson only holds the player. Nothing here gives the back key or the field drag back,
 * so that is left to the scripts and to whatever they lead to.
 */
#include "game/lobby/LobbyScripts.h"
#include "game/lobby/PanelLobby.h"
#include "game/lobby/tutorial/ArenaRoad.h"
#include "game/lobby/tutorial/Guide.h"
#include "game/lobby/tutorial/Steps.h"

namespace pomble {
namespace {

using namespace tutorial;

// The `co_return` makes a Routine of a plain call, so that it fits the table below. It serves the
// steps at which only the start button is left to press, with no talk.
Routine PointAtStartAgain() { co_return PointAtStart(); }

/// Empty for a step that is played in a battle.
Routine ScriptOf(MainScenarioType step) {
  using enum MainScenarioType;
  // clang-format off
  switch (step) {
    case TUTO_START:           return WakeUp();
    case TUTO_NAME_CONFIRM:    return SendToJungle();
    case TUTO_INGAME_0:        return ShowFirstArena();
    case TUTO_INGAME_1:        return ShowFighters();
    case TUTO_INGAME_2:        return ShowStartButton();
    case TUTO_FOLLOWER:        return WelcomeFollowers();
    case TUTO_MIRACLE_0:       return ShowStone();
    case TUTO_MIRACLE_1:       return ShowMiracleSlot();
    case TUTO_MIRACLE_2:       return LeaveShaman();
    case TUTO_MIRACLE_3:       return LeadToStoneFight();
    case TUTO_TIERUP_0:        return AnnouncePromotion();
    case TUTO_TIERUP_1:        return ShowPromotionMatch();
    case TUTO_TIERUP_2:        return MeetRival();
    // TUTO_TIERUP_3 has no case and would get the empty default; MeetRival records it at the end
    // of its own talk, which leads on to this one.
    case TUTO_TIERUP_4:        return PointAtStartAgain();
    case TUTO_TOTEM_MAKE_0:    return WelcomeSmith();
    case TUTO_TOTEM_MAKE_1:    return ShowMaterials();
    case TUTO_TOTEM_MAKE_2:    return MakeBox();
    case TUTO_TOTEM_MAKE_3:    return LeaveSmith();
    case TUTO_TOTEM_EQUIP_0:   return ShowAltar();
    case TUTO_TOTEM_EQUIP_1:   return PlaceBody();
    case TUTO_TOTEM_EQUIP_2:   return PlaceMaskAndWings();
    case TUTO_TOTEM_UPGRADE_0: return ShowUpgrade();
    case TUTO_TOTEM_UPGRADE_1: return LeaveAltar();
    case TUTO_TIERUP2_0:       return LeadToReturnMatch();
    case TUTO_TIERUP2_1:       return CompareFighters();
    case TUTO_TIERUP2_2:       return StartReturnMatch();
    case TUTO_TIERUP2_3:       return PointAtStartAgain();
    case TUTO_TICKET_0:        return ShowStore();
    case TUTO_TICKET_1:        return ShowTicket();
    case TUTO_TICKET_2:        return LeaveStore();
    case TUTO_END:             return SayFarewell();
    case JUNGLE_SILVER_0:      return ShowSkill();
    case JUNGLE_SILVER_1:      return ExplainSkill();
    case JUNGLE_START:    case JUNGLE_BRONZE_CLEAR:
    case WATERFALL_START: case WATERFALL_ARENA: case WATERFALL_LAST:
    case ROCK_START:      case ROCK_ARENA:      case ROCK_LAST:
    case SNOW_START:      case SNOW_ARENA:      case SNOW_LAST:
    case FIRE_START:      case FIRE_ARENA:      case FIRE_ZURA: case FIRE_LAST:
                               return TellStory(step);
    default:                   return {};
  }
  // clang-format on
}

Routine ScriptOf(SubScenarioType lesson) {
  using enum SubScenarioType;
  switch (lesson) {
    case QUEST:
      return OpenPrayerRoom();
    case PVP_START:
      return LeadToGuardianLeague();
    case TOTEM_MULTI:
      return ExplainSmithTrade();
    case DAILY_REWARD:
      return ExplainDailyGoods();
    case ARENA_RULE:
    case GHOST_AI:
    case CROWD_0:
    case CROWD_1:
      // The flag is handed on because it picks the talks and the control to point at: GHOST_AI
      // plays talks 524, 525 and 526, CROWD_0 plays 527 to 529.
      return ExplainArena(lesson);
    default:
      return {};
  }
}

}  // namespace

/// Gives the lobby its tutorial, its story and its one-time lessons.
class LobbyTutorial : public Component, public LobbyScripts {
 public:
  Routine MainScript(MainScenarioType step) override {
    // Must come before the script, since several scripts hide single buttons on top of this
    // set-up, and setting the lobby up afterwards could show them again.
    lobby().panelLobby->SetLobbyUI(static_cast<int>(step), false);
    HoldPlayer();
    // Lasts as long as the script does, but a talk that the script ends with is not waited for and
    // may still be running afterwards.
    co_await ScriptOf(step);
  }

  Routine SubScript(SubScenarioType flag) override {
    HoldPlayer();
    co_await ScriptOf(flag);
  }
};

POMBLE_COMPONENT(LobbyTutorial);

}  // namespace pomble
