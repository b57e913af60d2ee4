#pragma once

#include "engine/routine/Routine.h"
#include "game/core/ScenarioTypes.h"

/// The scripts of the main steps, in the order in which they are met. A script sets the screen up, has its say and
/// points at something; whatever the player opens there starts the next. A screen may start the same script several
/// times, each in place of the last.
namespace pomble::tutorial {

// OpeningSteps.cpp: the name, the first fight and the first miracle.
Routine WakeUp();
Routine SendToJungle();
Routine ShowFirstArena();
Routine ShowFighters();
Routine ShowStartButton();
Routine WelcomeFollowers();
Routine ShowStone();
Routine ShowMiracleSlot();
Routine LeaveShaman();
Routine LeadToStoneFight();

// PromotionSteps.cpp: the match that is lost for want of a totem, and the return match.
Routine AnnouncePromotion();
Routine ShowPromotionMatch();
Routine MeetRival();
Routine LeadToReturnMatch();
Routine CompareFighters();
Routine StartReturnMatch();

// TotemSteps.cpp.
Routine WelcomeSmith();
Routine ShowMaterials();
Routine MakeBox();
Routine LeaveSmith();
Routine ShowAltar();
Routine PlaceBody();
Routine PlaceMaskAndWings();
Routine ShowUpgrade();
Routine LeaveAltar();

// ClosingSteps.cpp: the present at the store, and the story that follows the tutorial.
Routine ShowStore();
Routine ShowTicket();
Routine LeaveStore();
Routine SayFarewell();
Routine TellStory(MainScenarioType step);
Routine ShowSkill();
Routine ExplainSkill();

/// The lessons that are given once, when the player first meets a feature.
Routine OpenPrayerRoom();
Routine ExplainSmithTrade();
Routine ExplainDailyGoods();
Routine ExplainArena(SubScenarioType lesson);
Routine LeadToGuardianLeague();

}  // namespace pomble::tutorial
