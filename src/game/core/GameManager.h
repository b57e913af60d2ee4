#pragma once

#include <map>
#include <string>

#include "engine/Prelude.h"
#include "game/core/GameTypes.h"
#include "model/Enums.h"
#include "model/Shared.h"

namespace pomble {

class ModuleLoading;
class ModuleSceneLoading;
class ModuleToast;
class UIMessageBox;
struct UserAreaStageData;
struct UserItemData;

/// The shell of the game: it sets up the screen and the global interface, changes scenes and routes the back key. The
/// Title scene brings one, which lives until the next Title scene replaces it; the static state outlives them all.
class GameManager : public Component {
 public:
  static inline Ref<GameManager> instance;

  /// Tells the engine which layout each SceneType is.
  static void NameScenes();
  /// Goes by way of the Loading scene. `callback` runs once the target has loaded, when the calling scene is gone, so
  /// it must not belong to that scene; the usual one is `GameManager::FadeIn`.
  static void ChangeScene(SceneType sceneType, Action<> callback = nullptr);
  static void ChangeSceneDirect(SceneType sceneType, Action<> callback = nullptr);
  /// Loads `currentScene`; the Loading scene ends with this.
  static void ChangeScene();
  static void GoTitle();
  /// Fades to black, changes scene, and fades back in.
  static void FadeToScene(SceneType sceneType);
  static void FadeToSceneDirect(SceneType sceneType);
  /// Lifts the black cover.
  static void FadeIn();

  /// Says what the back key does in the Lobby or PvP scene when only its base panel is open, or at any time in a
  /// battle.
  static void SetBackKeyHandler(SceneType scene, Action<> handler);

  /// The canvas size for a window: 720 high and up to 2000 wide, or else 1280 wide.
  static Vec2 ResolutionFor(Vec2 window);
  /// Fits all canvases to the window. The manager does so itself whenever that is resized.
  static void SyncCanvasScaler();
  /// From a viewport point, or a point of the world, to canvas units from the screen's centre.
  static Vec2 GetCanvasPos(Vec2 viewPos);
  static Vec2 WorldToCanvas(Vec2 worldPos);

  static GraphicQuality QualityOf(int megahertz, int megabytes, std::string_view operatingSystem);
  static void CheckQuality();
  /// The name of the clip being recorded.
  static std::string RecordingID();

  /// The scene on show, or the target of a change in progress.
  static inline SceneType currentScene = SceneType::Title;
  static inline bool isInit = false;
  static inline bool isLogin = false;
  static inline std::string loginToken;
  /// Whether account linking was offered in this run.
  static inline bool isNotiAccountLink = false;
  /// The item slots of the battle's crowd.
  static SharedList<UserItemData> crowdSlotList;
  static inline Shared<UserAreaStageData> currentStage;
  static inline Shared<UserAreaStageData> pvpStage;
  static inline GameMode currentMode = GameMode::Two;
  /// A RewardType.
  static inline int currentRewardType = 0;
  static inline int currentRewardCount = 0;
  /// Fights since the last offer of an ad, and after how many the next one comes.
  static inline int adsEventCount = 0;
  static inline int adsEventCountMax = 1;
  /// Followers and level before the fight; in PvP, trophies and tier.
  static inline int prevFollower = 0;
  static inline int prevLevel = 0;
  static inline FieldType lastPlayArea = FieldType::Area1;
  static inline RestartType restartType = RestartType::None;
  static inline int RecordingIndex = 0;
  static inline GraphicQuality graphicQuality = GraphicQuality::Best;
  /// What was picked up in this fight, by RewardType.
  static inline std::map<int, int> ingameRewardDic;

  /// The persistent canvas, and its layer for overlays that go under the covers.
  Ref<Node> rectCanvas;
  Ref<Node> rectLoadingBack;
  float screenRatio = 0;
  int targetWidth = 0;
  int targetHeight = 0;

 private:
  static void BeginChange(SceneType sceneType, Action<> callback);
  static void OnSceneLoaded(int index);
  static void PressBack();

  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnAppPause(bool paused) override;
  void Update() override;
  void Init();
  void FitScreen();

  /// Static, so that a change to the Title scene does not lose it with the old manager.
  static inline Action<> mSceneLoadedCallback;
  static inline std::map<SceneType, Action<>> mBackKeyHandlers;

  Ref<ModuleToast> moduleToast;
  Ref<ModuleSceneLoading> moduleSceneLoading;
  Ref<ModuleLoading> moduleLoading;
  Ref<UIMessageBox> messageBox;
};

}  // namespace pomble
