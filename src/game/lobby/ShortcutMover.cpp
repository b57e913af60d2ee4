/*
 * Carries out a shortcut: a change of field, often with a dialog to open on arrival. Inside the
 * lobby, Move goes straight to MoveInLobby. From another scene it loads the lobby first and then
 * calls itself again, this time taking the lobby path. Title, loading and in-game scenes ignore
 * shortcuts.
 */
#include "game/lobby/ShortcutMover.h"

#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/lobby/SceneLobby.h"
#include "game/ui/ModuleSceneLoading.h"

namespace pomble {

bool ShortcutMover::IsNotMovableScene(SceneType scene) {
  return scene == SceneType::Title || scene == SceneType::Loading || scene == SceneType::Ingame;
}

void ShortcutMover::Move(ShortcutType shortcut) {
  const SceneType scene = GameManager::currentScene;
  if (IsNotMovableScene(scene)) return;
  if (scene == SceneType::Lobby) return MoveInLobby(shortcut);

  Log::Warn("{0}씬에서 Lobby씬으로 이동", Scenes::currentName());
  SoundManager::instance()->PlayBGM(BGMType::Home, FadeType::OutIn, 2);
  // The shortcut is captured by value, as it is needed long after this call has returned.
  const Action<> onLoaded = Unowned([shortcut] {
    GameManager::FadeIn();
    // The lobby has not started yet; its first refresh must not come on top of the move.
    SceneLobby::instance->CallLater(0, Unowned([shortcut] { Move(shortcut); }));
  });
  ModuleSceneLoading::Show(Unowned([onLoaded] { GameManager::ChangeSceneDirect(SceneType::Lobby, onLoaded); }));
}

void ShortcutMover::MoveInLobby(ShortcutType shortcut) {
  // While the lobby is still on its way, it is the current scene already.
  if (!SceneLobby::instance) return;
  SceneLobby& lobby = *SceneLobby::instance;
  switch (shortcut) {
    case ShortcutType::Shaman:
      // The dialog is passed as the completion of the move, so if ChangeArea refuses the field,
      // the dialog does not open either. The other altar shortcuts, store included, work the same
      // way.
      return lobby.ChangeArea(FieldType::Altar, {&lobby, &SceneLobby::ShowShamanDialog});
    case ShortcutType::Totem:
      return lobby.ChangeArea(FieldType::Altar, {&lobby, &SceneLobby::ShowManageTotem});
    case ShortcutType::Smith:
      return lobby.ChangeArea(FieldType::Altar, {&lobby, &SceneLobby::ShowSmithDialog});
    case ShortcutType::PvP:
      return lobby.ChangeArea(FieldType::PvP);
    case ShortcutType::Store_Gem:
      return lobby.ChangeArea(FieldType::Altar, Unowned([] { SceneLobby::instance->ShowStore(StoreCategory::Gem); }));
    case ShortcutType::Store_Coin:
      return lobby.ChangeArea(FieldType::Altar, Unowned([] { SceneLobby::instance->ShowStore(StoreCategory::Coin); }));
    case ShortcutType::PresetArea:
      // The last ordinary area the player arrived at, as OnChangeFieldEvent recorded it.
      return lobby.ChangeArea(GameManager::lastPlayArea);
    case ShortcutType::Area1:
    case ShortcutType::Area2:
    case ShortcutType::Area3:
    case ShortcutType::Area4:
    case ShortcutType::Area5: {
      // Area3 lies 2 after Area1, which gives the field 2 after FieldType::Area1. Both enums must
      // therefore list their areas in the same order and without gaps.
      const int areasOn = static_cast<int>(shortcut) - static_cast<int>(ShortcutType::Area1);
      return lobby.ChangeArea(static_cast<FieldType>(static_cast<int>(FieldType::Area1) + areasOn));
    }
    default:
      return;
  }
}

}  // namespace pomble
