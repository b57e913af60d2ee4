// The lobby's side of a change of field: whether it is allowed, and what the screen does on arrival.
#include <optional>

#include "game/collection/selection/PanelArea.h"
#include "game/core/DialogScenario.h"
#include "game/core/GameManager.h"
#include "game/core/ScenarioManager.h"
#include "game/core/SoundManager.h"
#include "game/lobby/FieldManager.h"
#include "game/lobby/LobbyScripts.h"
#include "game/lobby/LobbyUnlocks.h"
#include "game/lobby/PanelLobby.h"
#include "game/lobby/SceneLobby.h"
#include "game/state/UserInfoData.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

// Both numbers are text IDs: the altar's title line, and the explanation shown when PvP is still
// locked.
constexpr int kTextAltarOf = 219;
constexpr int kTextPvP = 5007;
constexpr float kMusicFadeTime = 0.5f;
constexpr float kTitleHoldTime = 2;

/// What a tutorial step says to a player who tries to wander off.
struct Reminder {
  // Handed to StartScenario as the talk to run.
  OtherScenarioType talk;
  // Whether the dim is set again before the event is; without it Remind sets the event alone.
  bool dimsAgain;
};

// An empty result means the step does not hold the player back. The second argument is the field
// the player is at now, not the one asked for.
std::optional<Reminder> ReminderFor(MainScenarioType step, FieldType current) {
  using enum MainScenarioType;
  switch (step) {
    // At these steps a player already at the altar may go. From elsewhere they fall through to the
    // arena reminder, like TUTO_INGAME_1.
    case TUTO_MIRACLE_3:
    case TUTO_TIERUP_2:
    case TUTO_TIERUP2_0:
      if (current == FieldType::Altar) return std::nullopt;
      [[fallthrough]];
    case TUTO_INGAME_1:
      return Reminder{OtherScenarioType::CHECK_ARENA, true};
    case TUTO_MIRACLE_0:
      return Reminder{OtherScenarioType::SELECT_SHAMAN, true};
    case TUTO_TOTEM_MAKE_1:
      return Reminder{OtherScenarioType::SELECT_SMITH, false};
    case TUTO_TOTEM_EQUIP_1:
      return Reminder{OtherScenarioType::CHECK_ALTAR, true};
    case TUTO_TICKET_0:
    case TUTO_TICKET_1:
      return Reminder{OtherScenarioType::CHECK_STORE, false};
    default:
      return std::nullopt;
  }
}

void Remind(Reminder reminder) {
  // The running step is ended before the talk starts. Its dim and event are set again in the
  // callback given to StartScenario.
  ScenarioManager::instance()->SetEnd();
  const Action<> pointAgain = Unowned([reminder] {
    if (reminder.dimsAgain) ScenarioManager::instance()->SetDim();
    ScenarioManager::instance()->SetEvent();
  });
  DialogScenario::instance()->StartScenario(reminder.talk, pointAgain);
}

std::string TitleOf(FieldType type) {
  // Outside the altar the name comes from the manager's current field and not from the argument,
  // so the manager must have switched before this is called.
  if (type != FieldType::Altar) return ModuleText::GetAreaName(FieldManager::instance->curFieldType());
  const auto me = UserInfoData::me();
  return Format("<color=#A2E17EFF><size=25>{0}</size></color>\n{1}", ModuleText::Get(me->levelData()->Title),
                ModuleText::GetFormat(kTextAltarOf, Text::Literal(me->Name)));
}

}  // namespace

// Asking has side effects: a refusal may start a tutorial talk or open the explanation of the
// lock. Call it for a real attempt to move, not as a plain query.
bool SceneLobby::AllowsField(FieldType type) {
  if (!FieldManager::instance->GetField(type)) return false;
  if (!IsPastTutorial()) {
    // Checked before the reminders, so PvP is refused without a word during the tutorial.
    if (type == FieldType::PvP) return false;
    const auto step = static_cast<MainScenarioType>(ScenarioManager::curMainScenario());
    if (const auto reminder = ReminderFor(step, FieldManager::instance->curFieldType())) {
      Remind(*reminder);
      return false;
    }
  } else if (type == FieldType::PvP && FirstAreaGrade() < kPvPGrade) {
    ExplainLocked(kTextPvP, kPvPGrade);
    return false;
  }
  // While the PvP lesson waits at kGoToField, PvP is the one field let through.
  return type == FieldType::PvP || !PvPLesson::IsAt(PvPLesson::kGoToField);
}

// On a refusal the callback is dropped, so whatever was to open on arrival stays closed.
void SceneLobby::ChangeArea(FieldType type, Action<> onComplete) {
  if (!AllowsField(type)) return;
  // Must be read before ChangeField, the call that moves the current field on.
  const bool isLeaving = type != FieldManager::instance->curFieldType();
  FieldManager::instance->ChangeField(type, std::move(onComplete));
  // Only an arrival brings the panels back, so they stay when the field does.
  if (!isLeaving) return;
  panelArea->HideInfo();
  panelLobby->HideInfo();
}

void SceneLobby::OnChangeFieldEvent(FieldType type) {
  if (type == FieldType::Altar || type == FieldType::PvP) {
    panelArea->Hide();
    panelLobby->ShowButtonsOf(type);
  } else {
    // The altar and PvP are not remembered, so the PresetArea shortcut leads back to the last
    // ordinary area.
    GameManager::lastPlayArea = type;
    // Going from one area to another finds the panel open: it is refreshed and the map music is
    // not asked for again.
    if (panelArea->isShow()) {
      panelArea->UpdateInfo();
    } else {
      panelArea->Show();
      SoundManager::instance()->PlayBGM(BGMType::WorldMap, FadeType::Cross, kMusicFadeTime);
    }
  }

  if (type == FieldType::Altar) SoundManager::instance()->PlayBGM(BGMType::Home, FadeType::Cross, kMusicFadeTime);
  if (type == FieldType::PvP && PvPLesson::IsAt(PvPLesson::kGoToField)) {
    // The index moves before the script is asked for, since PvPLesson::IsAt reads it. From here on
    // AllowsField no longer holds the player to PvP.
    ScenarioManager::instance()->scenarioIndex = PvPLesson::kAtField;
    CheckSubScenario(SubScenarioType::PVP_START);
  }
  SetFieldTitle(type);
}

void SceneLobby::SetFieldTitle(FieldType type) {
  // Two title routines at once would both drive the same alpha.
  mFieldTitle.Stop();
  if (!UserInfoData::me()->Name.empty() && IsPastTutorial()) mFieldTitle = StartRoutine(CoFieldTitle(type));
}

Routine SceneLobby::CoFieldTitle(FieldType type) {
  fieldTitleGroup->SetActive(true);
  // A title cut short may still be visible, so it fades out before the text changes. At 4 per
  // second a full fade takes a quarter of a second; the last one, at 2, takes half.
  co_await FadeFieldTitle(0, 4);
  txtFieldTitle->SetText(TitleOf(type));
  co_await FadeFieldTitle(1, 4);
  co_await Seconds(kTitleHoldTime);
  co_await FadeFieldTitle(0, 2);
  fieldTitleGroup->SetActive(false);
}

Routine SceneLobby::FadeFieldTitle(float alpha, float perSecond) {
  // The exact comparison ends because Clamp01 stops on 0 or 1, so the target must be one of these.
  // From 0 at 4 per second with frames of 0.1 s, alpha goes 0.4, 0.8, then 1.2 cut to 1.
  while (fieldTitleGroup->alpha != alpha) {
    fieldTitleGroup->alpha = Clamp01(fieldTitleGroup->alpha + (alpha > 0 ? perSecond : -perSecond) * Time::delta());
    co_await NextFrame();
  }
}

}  // namespace pomble
