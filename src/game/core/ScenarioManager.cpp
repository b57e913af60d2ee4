/*
 * Tracks which tutorial steps are done and drives the overlay that points at things. Progress is
 * read from UserInfoData and saved through ServerHooks, with the main step also cached in
 * mCurMainScenario. CheckEvent joins the two checks, plays the talk through DialogScenario and
 * saves the flag when it ends. The overlay has three groups, for page, dim and hand, which the Set
 * calls fade in and SetEnd fades out together. The World variants convert to canvas units and pass
 * on to the plain ones.
 */
#include "game/core/ScenarioManager.h"

#include <map>

#include "game/core/DialogScenario.h"
#include "game/core/GameManager.h"
#include "game/core/ServerHooks.h"
#include "game/data/Data_Goods.h"
#include "game/data/Data_TotemBox.h"
#include "game/data/Data_UserLevel.h"
#include "game/state/UserInfoData.h"
#include "game/ui/ModuleText.h"
#include "game/ui/SUIPanel.h"
#include "game/ui/UIMessageBox.h"

namespace pomble {
namespace {

constexpr int kSpellLevel = 4;
constexpr int kThirdMiracleSlot = 3;
constexpr int kSecondTotemStep = 2;
constexpr int kMultiBoxSmithLevel = 3;
constexpr int kDailyTicketGoods = 22;

constexpr float kFadeTime = 0.3f;
constexpr float kDimAlpha = 0.5f;
// Added to the whole width and height, so 32 on each side.
constexpr float kHoleMargin = 64;
constexpr float kGrabTime = 0.833f;
constexpr float kDragTime = 1;
constexpr float kDragAndRestTime = 2;
constexpr std::string_view kAnimDrag = "UI_DragHand";

// An event without an entry here shows its page with no message.
const std::map<ScenarioEventType, int> kHintKeys{
    {ScenarioEventType::GoToArena, 9540},   {ScenarioEventType::SelectArena, 9541},
    {ScenarioEventType::UseApple, 9542},    {ScenarioEventType::SelectShaman, 9543},
    {ScenarioEventType::UseStone, 9544},    {ScenarioEventType::SelectSmith, 9545},
    {ScenarioEventType::SelectAltar, 9546}, {ScenarioEventType::SelectStore, 9547},
    {ScenarioEventType::GoToPvP, 9563},
};

// Tells whether the player has reached what the lesson is about, not whether the lesson was given.
// A type that is not listed counts as ready at once.
bool IsReadyFor(SubScenarioType type, const UserInfoData& me) {
  // A lambda, so that the table is searched only for the two lessons that need the smith's level.
  const auto smithLevel = [&me] { return Data_TotemBox::GetDataByTotalMat(me.TotemTotalMat)->BoxLevel; };
  switch (type) {
    case SubScenarioType::MIRACLE_SPELL:
      return me.Level >= kSpellLevel;
    case SubScenarioType::MIRACLE_SLOT:
      return me.levelData()->SlotCount >= kThirdMiracleSlot;
    case SubScenarioType::TOTEM_SLOT:
      return me.levelData()->TotemStep >= kSecondTotemStep;
    case SubScenarioType::SMITH_LEVELUP:
      return smithLevel() != 1;
    case SubScenarioType::DAILY_TICKET:
      return Data_Goods::CheckOpenGoods(kDailyTicketGoods);
    case SubScenarioType::TOTEM_MULTI:
      return smithLevel() >= kMultiBoxSmithLevel;
    default:
      return true;
  }
}

// Running tweens are killed first, or an earlier fade would go on changing the same alpha. The
// group restarts from 0 even if it was already visible.
void FadeIn(const Ref<CanvasGroup>& group, float alpha) {
  group->SetActive(true);
  Tween::KillAll(group);
  group->alpha = 0;
  Tween::Fade(group, alpha, kFadeTime);
}

// The group stays active at alpha 0; the caller chains an OnComplete to switch it off.
Tween FadeOut(const Ref<CanvasGroup>& group, float duration) {
  Tween::KillAll(group);
  return Tween::Fade(group, 0, duration);
}

// Takes an area in canvas units from the screen's centre.
void Cover(Node& node, Rect area) {
  node.SetAnchoredPosition(area.center());
  node.SetSize(area.size());
}

}  // namespace

POMBLE_COMPONENT(ScenarioManager);

// A cached value of -1 means not read yet. For a player whose MainScenario is 4 this returns 5;
// with no player the cache stays at -1 and the result is 0.
int ScenarioManager::curMainScenario() {
  if (const auto me = UserInfoData::me(); me && mCurMainScenario < 0) mCurMainScenario = me->MainScenario;
  return mCurMainScenario + 1;
}

// Main steps are played in order, so a single number is enough: a player at 5 has completed every
// step up to 5.
bool ScenarioManager::IsComplete(MainScenarioType type) {
  const auto me = UserInfoData::me();
  return !me || me->MainScenario >= static_cast<int>(type);
}

// SubScenario is a set of bits, and all the bits of the type must be set. With 6 stored, the bit 4
// is complete and the bit 1 is not.
bool ScenarioManager::IsComplete(SubScenarioType type) {
  const auto me = UserInfoData::me();
  const int bits = static_cast<int>(type);
  return !me || (me->SubScenario & bits) == bits;
}

// The cache moves even when nothing is saved. IsComplete looks at the player's data and not at the
// cache, so the assignment above it does not suppress the save, while a step the data already
// covers is not sent again.
void ScenarioManager::SetComplete(MainScenarioType type, bool isSave) {
  mCurMainScenario = static_cast<int>(type);
  if (isSave && !IsComplete(type)) ServerHooks::saveMainScenario(mCurMainScenario);
}

// Sends the whole set, old flags included: 5 with the new flag 8 goes out as 13. There must be a
// player.
void ScenarioManager::SetComplete(SubScenarioType type) {
  ServerHooks::saveSubScenario(UserInfoData::me()->SubScenario | static_cast<int>(type));
}

bool ScenarioManager::CheckEventCondition(SubScenarioType type) {
  // The order matters: with no player IsComplete is true, so the pointer is not dereferenced.
  return !IsComplete(type) && IsReadyFor(type, *UserInfoData::me());
}

// The return value tells the caller whether a talk was started. On false, `callback` does not run,
// so the caller must go on by itself.
bool ScenarioManager::CheckEvent(SubScenarioType type, Action<> callback) {
  if (!CheckEventCondition(type)) return false;
  // The back key stays disabled for the whole talk; `finish` must run to enable it again.
  SUIPanel::ignoreBackPress = true;
  // Captures by value, since the talk ends long after this call has returned.
  const auto finish = Unowned([type, callback] {
    SUIPanel::ignoreBackPress = false;
    SetComplete(type);
    callback();
  });
  DialogScenario::instance()->StartScenario(type, finish);
  return true;
}

Ref<ScenarioManager> ScenarioManager::instance() {
  if (!mInstance) {
    mInstance = Instantiate<ScenarioManager>("Panel/ScenarioManager", GameManager::instance->rectLoadingBack);
    // It may first be asked for during a talk, which its blocker must not cover.
    mInstance->node().SetSiblingIndex(0);
  }
  return mInstance;
}

void ScenarioManager::Bind(Binder& bind) {
  BIND(goEventList, messageBox, eventGroup, blockImage, goDragGroup, imgDragCursorSize, rtDragCursor, animDrag);
  BIND(dimGroup, rtDimRight, rtDimLeft, rtDimUp, rtDimDown, rtDimCenter, cursorGroup, rtCursorMain, rtCursorShadow);
  BIND(rtHoleHands);
}

std::string ScenarioManager::GetEventText(int eventID) {
  const auto hint = kHintKeys.find(static_cast<ScenarioEventType>(eventID));
  return hint == kHintKeys.end() ? "" : ModuleText::Get(hint->second);
}

// The id is an index into goEventList, and one outside it throws. This call hides the drag hint,
// so SetDragEvent has to come after it in a chain.
ScenarioManager& ScenarioManager::SetEvent(int eventID) {
  mIsPlayEvent = true;
  goDragGroup->SetActive(false);
  FadeIn(eventGroup, 1);
  // The old page is hidden before the new one is shown; the other way round, showing the same page
  // again would leave it hidden.
  goEventList.at(mCurEventIndex)->SetActive(false);
  goEventList.at(eventID)->SetActive(true);
  mCurEventIndex = eventID;
  // Hidden first, so that a page without a hint does not keep the message of the page before.
  messageBox->Hide(true);
  if (std::string hint = GetEventText(eventID); !hint.empty()) messageBox->Show(std::move(hint));
  return *this;
}

ScenarioManager& ScenarioManager::SetBlock(bool isActive) {
  blockImage->touch = isActive;
  return *this;
}

// isPlayEvent turns false at once, while the groups stay active until their fades are over. Touch
// blocking is not changed; that takes SetBlock(false).
ScenarioManager& ScenarioManager::SetEnd(float duration) {
  mIsPlayEvent = false;
  messageBox->Hide(true);
  FadeOut(dimGroup, duration).OnComplete(Guarded([this] { dimGroup->SetActive(false); }));
  FadeOut(cursorGroup, duration).OnComplete(Guarded([this] { cursorGroup->SetActive(false); }));
  FadeOut(eventGroup, duration).OnComplete(Guarded([this] {
    goEventList.at(mCurEventIndex)->SetActive(false);
    goDragGroup->SetActive(false);
  }));
  return *this;
}

// Leaves the position of the hole and the isPlayEvent flag as they were.
ScenarioManager& ScenarioManager::SetDim() {
  FadeIn(dimGroup, kDimAlpha);
  return *this;
}

// Four panels surround the hole: right and left take the full height, up and down only the hole's
// width, so that none overlap and darken twice. On a 1280 by 720 canvas, a 136 by 136 area at the
// centre gives a hole from -100 to 100. The right panel then spans x 100 to 640, and the upper one
// y 100 to 360.
ScenarioManager& ScenarioManager::SetDim(Vec2 pos, float sizeX, float sizeY) {
  mIsPlayEvent = true;
  const Vec2 screen = Screen::size() / 2;
  const Vec2 half = Vec2{sizeX + kHoleMargin, sizeY + kHoleMargin} / 2;
  const Rect hole{pos - half, pos + half};
  Cover(*rtDimCenter, hole);
  Cover(*rtDimRight, {{hole.max.x, -screen.y}, screen});
  Cover(*rtDimLeft, {-screen, {hole.min.x, screen.y}});
  Cover(*rtDimUp, {{hole.min.x, hole.max.y}, {hole.max.x, screen.y}});
  Cover(*rtDimDown, {{hole.min.x, -screen.y}, {hole.max.x, hole.min.y}});
  for (const auto& hand : rtHoleHands) hand->SetAnchoredPosition(pos);
  return SetDim();
}

// The offset is added after the conversion, so it is in canvas units.
ScenarioManager& ScenarioManager::SetDimWorld(Vec2 pos, Vec2 canvasOffset, float sizeX, float sizeY) {
  return SetDim(GameManager::WorldToCanvas(pos) + canvasOffset, sizeX, sizeY);
}

// The position goes to the group, so hand and shadow move together; rotation and mirroring are set
// on each.
ScenarioManager& ScenarioManager::SetCursor(Vec2 pos, float rot, float sizeX) {
  mIsPlayEvent = true;
  FadeIn(cursorGroup, 1);
  cursorGroup->node().SetAnchoredPosition(pos);
  for (const auto& hand : {rtCursorMain, rtCursorShadow}) {
    hand->SetLocalRotation(rot);
    hand->SetScale({sizeX, 1});
  }
  return *this;
}

ScenarioManager& ScenarioManager::SetCursorWorld(Vec2 pos, float rot, float sizeX) {
  return SetCursor(GameManager::WorldToCanvas(pos), rot, sizeX);
}

ScenarioManager& ScenarioManager::SetDragEvent(Vec2 startPos, Vec2 endPos, float size) {
  FadeIn(eventGroup, 1);
  imgDragCursorSize->SetSize({size, size});
  goDragGroup->SetActive(true);
  // The old loop would see the group active again and carry on, and two loops would then pull at
  // the same cursor.
  mDragEvent.Stop();
  mDragEvent = StartRoutine(CoDragHint(startPos, endPos));
  return *this;
}

ScenarioManager& ScenarioManager::SetDragEventWorld(Vec2 startPos, Vec2 endPos, float size) {
  return SetDragEvent(GameManager::WorldToCanvas(startPos), GameManager::WorldToCanvas(endPos), size);
}

// One round takes 2.833 seconds: 0.833 to grab, 1 to drag and 1 to rest at the end. The group is
// checked only between rounds, so after it is hidden the routine may run on until the current
// round is over.
Routine ScenarioManager::CoDragHint(Vec2 startPos, Vec2 endPos) {
  while (goDragGroup->activeSelf()) {
    Tween::KillAll(rtDragCursor);
    rtDragCursor->SetAnchoredPosition(startPos);
    animDrag->Play(kAnimDrag, 0);
    co_await Seconds(kGrabTime);
    Tween::AnchorPos(rtDragCursor, endPos, kDragTime).SetEase(Ease::InOutCubic);
    co_await Seconds(kDragAndRestTime);
  }
}

}  // namespace pomble
