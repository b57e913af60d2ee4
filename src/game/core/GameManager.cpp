/*
 * Keeps one persistent manager and drives scene changes through static state. BeginChange records
 * the target and the callback, then either the Loading scene or the target itself is loaded.
 * Loading goes on to currentScene through the ChangeScene without arguments, and OnSceneLoaded
 * runs the callback once the target is there. The fading variants first put up the black cover and
 * hand over FadeIn as the callback. Update passes the back key to PressBack unless a cover, a
 * loading display, a talk or ignoreBackPress holds it back.
 */
#include "game/core/GameManager.h"

#include <algorithm>
#include <charconv>

#include "engine/app/Engine.h"
#include "engine/io/Device.h"
#include "game/core/DialogScenario.h"
#include "game/core/ScenarioManager.h"
#include "game/core/TimeScaleManager.h"
#include "game/net/AdsManager.h"
#include "game/net/Infra.h"
#include "game/quest/QuestDataResetter.h"
#include "game/state/UserItemData.h"
#include "game/ui/DialogCommon.h"
#include "game/ui/ModuleLoading.h"
#include "game/ui/ModuleSceneLoading.h"
#include "game/ui/ModuleText.h"
#include "game/ui/ModuleToast.h"
#include "game/ui/UIMessageBox.h"
#include "platform/LocalNotifications.h"

namespace pomble {
namespace {

constexpr Vec2 kReferenceSize{1280, 720};
constexpr float kMaxWidth = 2000;

constexpr int kBestMegahertz = 1600;
constexpr int kBestMegabytes = 2100;
constexpr int kNormalApiLevel = 26;

constexpr int kCrowdSlotCount = 5;

constexpr int kLocalQuit = 5;
constexpr int kLocalQuitQuestion = 10;
constexpr int kLocalCancel = 21;

SharedList<UserItemData> EmptyCrowdSlots() {
  SharedList<UserItemData> slots(kCrowdSlotCount);
  // Each slot gets a record of its own, so changing one does not change the others.
  for (auto& slot : slots) slot = MakeShared<UserItemData>();
  return slots;
}

/// The last two characters of the first word that contains "API-", or 0.
int ApiLevelOf(std::string_view operatingSystem) {
  const size_t mark = operatingSystem.find("API-");
  if (mark == std::string_view::npos) return 0;
  // With no space after the mark, `find` gives npos and `min` turns that into the end of the text.
  // "API-29 (x)" gives 29; for a bare "API-" the two characters are "I-", which do not parse, and
  // the result is 0.
  const char* end = operatingSystem.data() + std::min(operatingSystem.find(' ', mark), operatingSystem.size());
  int level = 0;
  return std::from_chars(end - 2, end, level).ptr == end ? level : 0;
}

void AskToQuit() {
  DialogCommon::instance()
      ->No(ModuleText::GetLocal(kLocalCancel))
      .Yes(ModuleText::GetLocal(kLocalQuit), &Engine::Quit)
      .Open(ModuleText::GetLocal(kLocalQuitQuestion));
}

/// A failure can end a battle in a pause or a hit-stop, in which the fade and the next scene would stand still.
void RestoreClock() { TimeScaleManager::ResetTimeScale(); }

void FadeOut(Action<> then) {
  RestoreClock();
  ModuleSceneLoading::Show(std::move(then));
}

void Load(SceneType scene) {
  RestoreClock();
  Scenes::Load(static_cast<int>(scene));
}

}  // namespace

POMBLE_COMPONENT(GameManager);

SharedList<UserItemData> GameManager::crowdSlotList = EmptyCrowdSlots();

void GameManager::Bind(Binder& bind) {
  BIND(rectCanvas, rectLoadingBack, moduleToast, moduleSceneLoading, moduleLoading, messageBox);
}

void GameManager::OnCreate() {
  if (instance) instance->node().Destroy();
  instance = this;
  Scenes::MakePersistent(node());
  Init();
}

void GameManager::Init() {
  isInit = true;
  FitScreen();
  Screen::onResize.Add({this, &GameManager::FitScreen});
  NameScenes();
  Scenes::onLoaded.Add(Guarded(&GameManager::OnSceneLoaded));

  moduleToast->InitModule();
  moduleSceneLoading->InitModule();
  moduleLoading->InitModule();
  messageBox->InitModule();
  // These were about the old manager's overlays and the old player.
  DialogScenario::isShow = false;
  ScenarioManager::ResetProgressCache();
  ModuleText::Init();
  Infra::CancelNoti();
  node().GetInChildren<AdsManager>()->Init();
  node().Add<QuestDataResetter>();
  CheckQuality();
}

Vec2 GameManager::ResolutionFor(Vec2 window) {
  // A 2000x1000 window gives 2 * 720 = 1440 by 720. A 1024x768 one would give 960, is raised to
  // 1280 and becomes 960 high. A 3000x1000 one is cut from 2160 to 2000, which leaves a height of
  // 666.
  const float width = std::trunc(Clamp(window.x / window.y * kReferenceSize.y, kReferenceSize.x, kMaxWidth));
  return {width, std::trunc(window.y / window.x * width)};
}

void GameManager::SyncCanvasScaler() { Screen::SetWidth(ResolutionFor(Screen::windowSize()).x); }

void GameManager::FitScreen() {
  const Vec2 window = Screen::windowSize();
  const Vec2 target = ResolutionFor(window);
  screenRatio = window.x / window.y;
  targetWidth = static_cast<int>(target.x);
  targetHeight = static_cast<int>(target.y);
  SyncCanvasScaler();
}

Vec2 GameManager::GetCanvasPos(Vec2 viewPos) {
  // Viewport points run from 0 to 1, so the middle maps to zero and {1, 0.5} on a 1280x720 canvas
  // maps to {640, 0}. Before there is a manager, the reference size stands in for the canvas.
  return (viewPos - Vec2{0.5f, 0.5f}) * (instance ? Screen::size() : kReferenceSize);
}

Vec2 GameManager::WorldToCanvas(Vec2 worldPos) { return GetCanvasPos(Camera::main().WorldToViewport(worldPos)); }

GraphicQuality GameManager::QualityOf(int megahertz, int megabytes, std::string_view operatingSystem) {
  // Both limits must be met, and meeting them exactly is enough. A device at 1500 megahertz falls
  // through to the system's level however much memory it has: 28 gives Normal, 25 gives Low.
  if (megahertz >= kBestMegahertz && megabytes >= kBestMegabytes) return GraphicQuality::Best;
  return ApiLevelOf(operatingSystem) >= kNormalApiLevel ? GraphicQuality::Normal : GraphicQuality::Low;
}

void GameManager::CheckQuality() {
  // A computer that does not tell its speed is not taken for a slow one.
  const int megahertz = Device::processorFrequency();
  graphicQuality =
      QualityOf(megahertz > 0 ? megahertz : kBestMegahertz, Device::systemMemorySize(), Device::operatingSystem());
}

std::string GameManager::RecordingID() { return Format("video{0}", RecordingIndex); }

// The order must follow the numbers of SceneType, because Load passes the enum's number to the
// engine.
void GameManager::NameScenes() { Scenes::SetNames({"Title", "Intro", "Loading", "Lobby", "Ingame", "Quest", "PvP"}); }

void GameManager::BeginChange(SceneType sceneType, Action<> callback) {
  // Set before anything loads, since the Loading scene finds its destination here. A callback
  // still waiting from an earlier change is replaced below and never runs.
  currentScene = sceneType;
  SUIPanel::ResetStack();
  mSceneLoadedCallback = std::move(callback);
}

void GameManager::ChangeScene(SceneType sceneType, Action<> callback) {
  BeginChange(sceneType, std::move(callback));
  Load(SceneType::Loading);
}

void GameManager::ChangeSceneDirect(SceneType sceneType, Action<> callback) {
  BeginChange(sceneType, std::move(callback));
  Load(sceneType);
}

void GameManager::ChangeScene() {
  // A message box that opened meanwhile must not end up hidden under the new scene's base panel.
  SUIPanel::ResetStack();
  Load(currentScene);
}

void GameManager::GoTitle() {
  currentScene = SceneType::Title;
  SUIPanel::ResetStack();
  // A block set by the scene being left would otherwise keep the back key dead on the title too.
  SUIPanel::ignoreBackPress = false;
  Load(SceneType::Title);
}

void GameManager::FadeToScene(SceneType sceneType) {
  FadeOut(Unowned([sceneType] { ChangeScene(sceneType, &FadeIn); }));
}

void GameManager::FadeToSceneDirect(SceneType sceneType) {
  FadeOut(Unowned([sceneType] { ChangeSceneDirect(sceneType, &FadeIn); }));
}

void GameManager::FadeIn() { ModuleSceneLoading::Hide(); }

void GameManager::OnSceneLoaded(int index) {
  // Loading is only a stop on the way, so the stored callback is kept for the target scene.
  if (index == static_cast<int>(SceneType::Loading)) return FadeIn();
  // The callback is taken out before it is called. It therefore runs once, and if it begins
  // another change, the callback stored for that one is not wiped.
  if (index >= 0) std::exchange(mSceneLoadedCallback, nullptr)();
}

void GameManager::SetBackKeyHandler(SceneType scene, Action<> handler) { mBackKeyHandlers[scene] = std::move(handler); }

void GameManager::OnAppPause(bool paused) {
  // Done on pausing and on resuming alike, so a pause starts its reminders afresh and a return to
  // the game does not start any.
  Infra::CancelNoti();
  // The title knows no player yet, so it has nothing to remind of.
  if (paused && currentScene != SceneType::Title) Infra::StartNoti();
}

void GameManager::Update() {
  LocalNotifications::DeliverDue();
  const bool isBlocked =
      SUIPanel::ignoreBackPress || ModuleSceneLoading::isShow() || ModuleLoading::isShow() || DialogScenario::isShow;
  if (Input::wasBackPressed() && !isBlocked) PressBack();
}

void GameManager::PressBack() {
  switch (currentScene) {
    case SceneType::Title:
      return SUIPanel::stackCount() == 0 ? AskToQuit() : SUIPanel::BackPressForce();
    case SceneType::Lobby:
    case SceneType::PvP: {
      const auto& leave = mBackKeyHandlers[currentScene];
      // The scene's base panel counts as one, so the handler gets the key only when nothing lies
      // on top of it. With more panels open, or no handler set, the press goes to the panel stack.
      return SUIPanel::stackCount() == 1 && leave ? leave() : SUIPanel::BackPressForce();
    }
    case SceneType::Ingame:
      return mBackKeyHandlers[currentScene]();
    default:
      return;
  }
}

}  // namespace pomble
