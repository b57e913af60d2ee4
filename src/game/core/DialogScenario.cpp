/*
 * Looks up the rows of a dialog and shows them one by one over a darkened screen. The typed
 * StartScenario overloads turn a flag into a dialog number and end in the int one, which copies
 * the rows and starts ProcessTutorial. That routine waits on mIsTouchable, which OnClickScreen
 * clears, then lets the last speaker leave, runs the callback and hides the overlay. mTalkCount
 * shows it whether its own callback has begun another talk, and isShow makes GameManager leave the
 * back key alone.
 */
#include "game/core/DialogScenario.h"

#include <array>
#include <map>
#include <span>

#include "game/core/GameManager.h"
#include "game/core/NameHash.h"
#include "game/core/SUtil.h"
#include "game/core/ScenarioManager.h"
#include "game/core/SoundManager.h"
#include "game/data/Data_Dialog.h"
#include "game/state/UserInfoData.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr float kBackdropAlpha = 0.65f;
constexpr float kFadeTime = 0.3f;

constexpr int kMascotNpc = 3;
constexpr int kFollowersNpc = 4;
constexpr int kOnTheRight = 1;
/// The mascot's names that also choose his face.
constexpr int kNameOverjoyed = 147;
constexpr int kNameInTears = 146;

const std::map<SubScenarioType, int> kFlagDialogs{
    {SubScenarioType::MIRACLE_SPELL, 501},
    {SubScenarioType::MIRACLE_SLOT, 502},
    {SubScenarioType::COINBOX, 503},
    {SubScenarioType::ADS_0, 504},
    {SubScenarioType::ADS_1, 505},
    {SubScenarioType::MASTER_LEAGUE, 506},
    {SubScenarioType::TOTEM_SLOT, 507},
    {SubScenarioType::RIVAL_WATERFALL_LOSE, 508},
    {SubScenarioType::RIVAL_STONE_LOSE, 509},
    {SubScenarioType::SMITH_LEVELUP, 510},
    {SubScenarioType::DAILY_TICKET, 512},
    {SubScenarioType::RIVAL_SNOW_LOSE, 515},
    {SubScenarioType::TOTEM_MERGE, 516},
    {SubScenarioType::QUEST_CLOSE, 519},
    {SubScenarioType::RIVAL_FIRE_LOSE, 520},
    {SubScenarioType::PVP_HALLOFFAME, 544},
};
// Indexed by scenarioIndex, where a 0 holds the place of a step that has no talk. Index 2 gives
// 534, while 1 and 4 give 0.
constexpr std::array kPvPStartDialogs{533, 0, 534, 535, 0, 536, 537, 538, 539, 540, 541, 542, 543};
constexpr std::array kPvPTierDialogs{545, 546, 547};

int DialogAt(std::span<const int> dialogs, int index) {
  // An index outside the table also gives 0, so index 3 of the three tier dialogs counts as no
  // talk.
  return index >= 0 && index < std::ssize(dialogs) ? dialogs[index] : 0;
}

// The result is an index into pombleFaces, which therefore needs at least three entries:
// ShowSpeaker reads it with `at`, and 2 is the face for all other names.
int FaceOf(int npcName) {
  if (npcName == kNameOverjoyed) return 0;
  return npcName == kNameInTears ? 1 : 2;
}

}  // namespace

POMBLE_COMPONENT(DialogScenario);

Ref<DialogScenario> DialogScenario::instance() {
  if (!mInstance) {
    // GameManager::instance must already be set, since the overlay is placed under its
    // rectLoadingBack.
    mInstance = Instantiate<DialogScenario>("Panel/DialogScenario", GameManager::instance->rectLoadingBack);
  }
  mInstance->node().SetAsLastSibling();
  return mInstance;
}

int DialogScenario::DialogOf(SubScenarioType type, int scenarioIndex) {
  if (type == SubScenarioType::PVP_START) return DialogAt(kPvPStartDialogs, scenarioIndex);
  if (type == SubScenarioType::PVP_TIER) return DialogAt(kPvPTierDialogs, scenarioIndex);
  const auto found = kFlagDialogs.find(type);
  return found == kFlagDialogs.end() ? 0 : found->second;
}

void DialogScenario::Bind(Binder& bind) {
  BIND(goTalk, blackScreen, animNpcList, rtCharacter, txtName, txtComment, imgPombleFace, animTalkbox);
  BIND_ATTRS(pombleFaces);
  bind.Click("btnScreen", {this, &DialogScenario::OnClickScreen});
}

void DialogScenario::Update() {
  if (Input::wasBackPressed()) OnClickScreen();
}

void DialogScenario::StartScenario(MainScenarioType type, Action<> callback) {
  StartScenario(static_cast<int>(type), std::move(callback));
}

void DialogScenario::StartScenario(OtherScenarioType type, Action<> callback) {
  StartScenario(static_cast<int>(type), std::move(callback));
}

void DialogScenario::StartScenario(SubScenarioType type, Action<> callback) {
  StartScenario(DialogOf(type, ScenarioManager::instance()->scenarioIndex), std::move(callback));
}

void DialogScenario::StartScenario(int scenarioID, Action<> callback) {
  std::vector<DialogRow> lines;
  // The rows are copied so that the routine owns its lines for as long as the talk lasts.
  for (const auto& row : Data_Dialog::GetData(scenarioID)) lines.push_back(*row);
  // This comes before the Stop, so asking for an empty talk leaves a running one as it is.
  if (lines.empty()) return callback();
  SetActive(true);
  mProcess.Stop();
  // Must be raised before the routine starts, because the routine takes its own number from it. If
  // the callback of talk 4 starts talk 5, talk 4 then finds 5 here and ends without hiding the
  // overlay.
  ++mTalkCount;
  mProcess = StartRoutine(ProcessTutorial(std::move(lines), std::move(callback)));
}

Routine DialogScenario::ProcessTutorial(std::vector<DialogRow> lines, Action<> callback) {
  const int talk = mTalkCount;
  isShow = true;
  FadeBackdrop(kBackdropAlpha);
  co_await Seconds(kFadeTime);

  for (const DialogRow& line : lines) {
    ShowLine(line);
    // Set only once the line is up, so a tap made during the backdrop's fade is overwritten here
    // and skips nothing.
    mIsTouchable = true;
    co_await Until([this] { return !mIsTouchable; });
  }
  co_await Leave();

  // A fault in the callback must not leave the overlay over the screen for ever.
  CatchFaults(this, callback);
  // A callback that began the next talk has handed the overlay, backdrop and all, to it.
  if (talk != mTalkCount) co_return;
  FadeBackdrop(0);
  co_await Seconds(kFadeTime);
  // Stays true through the callback and the fade, so that GameManager does not act on the same
  // back key that moves the talk on.
  isShow = false;
  SetActive(false);
}

void DialogScenario::FadeBackdrop(float alpha) {
  // A fade still running from a replaced or ending talk would otherwise pull the alpha towards
  // another value.
  Tween::KillAll(blackScreen);
  Tween::Fade(blackScreen, alpha, kFadeTime);
}

void DialogScenario::ShowLine(const DialogRow& line) {
  SoundManager::instance()->PlaySFX(SFXType::Bubble);
  goTalk->SetActive(true);
  ShowSpeaker(line);

  const bool isRight = line.PosType == kOnTheRight;
  // The sign of the x scale also records the side of the line: Leave reads it back to pick the
  // closing animation that matches.
  rtCharacter->SetScale({isRight ? -1.0f : 1.0f, 1});
  animTalkbox->Play(isRight ? NameHash::ANIM_TUTOBOX_RIGHT : NameHash::ANIM_TUTOBOX_LEFT, 0);
  txtName->SetText(ModuleText::Get(line.NpcName));
  const auto me = UserInfoData::me();
  // The name goes in last and as it stands, whatever the player typed.
  txtComment->SetText(Format(SUtil::BreakLines(ModuleText::Get(line.Comment)), Text::Literal(me ? me->Name : "")));
}

void DialogScenario::ShowSpeaker(const DialogRow& line) {
  // NpcType counts from 1, so the mascot's 3 is entry 2. A type of 0 or one past the list makes
  // `at` throw.
  mSpeaker = animNpcList.at(line.NpcType - 1);
  if (line.NpcType == kFollowersNpc) SoundManager::instance()->PlaySFX(SFXType::ResultWinVoice);
  for (const auto& npc : animNpcList) {
    // This includes a speaker who stays on from the line before, so the release and its sound also
    // play between two lines of the same character.
    if (npc->node().activeSelf()) {
      npc->Play(NameHash::ANIM_CHAR_RELEASE, 0);
      SoundManager::instance()->PlaySFX(SFXType::UIMove1);
    }
    npc->SetActive(npc == mSpeaker);
  }
  if (line.NpcType != kMascotNpc) return;
  mSpeaker->Play(NameHash::ANIM_CHAR_APPEAR, 0);
  imgPombleFace->sprite = pombleFaces.at(FaceOf(line.NpcName));
  imgPombleFace->SetNativeSize();
}

// Needs a speaker set by ShowLine. StartScenario makes sure of that by never starting the routine
// without lines.
Routine DialogScenario::Leave() {
  mSpeaker->Play(NameHash::ANIM_CHAR_DISAPPEAR);
  animTalkbox->Play(rtCharacter->scale().x > 0 ? NameHash::ANIM_TUTOBOX_DISLEFT : NameHash::ANIM_TUTOBOX_DISRIGHT);
  SoundManager::instance()->PlaySFX(SFXType::UIMove2);
  co_await SUtil::WaitForComplete(mSpeaker);
  mSpeaker->SetActive(false);
  goTalk->SetActive(false);
}

}  // namespace pomble
