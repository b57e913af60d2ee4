#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace pomble {

/// The loaded scenes. A scene is the layout "Scenes/<name>". Loads and unloads happen at the start of the next frame.
class Scenes {
 public:
  /// Gives scenes their indices.
  static void SetNames(std::vector<std::string> names);
  /// Replaces all loaded scenes; persistent nodes stay.
  static void Load(int index);
  static void Load(std::string_view name);
  static void LoadAdditive(std::string_view name);
  static void Unload(std::string_view name);
  /// Raised with the scene's index (-1 if it has none), after its objects were created and before any of them starts.
  static inline Event<int> onLoaded;

  static const std::string& currentName();
  /// The top node of the scene last loaded by Load.
  static Node& current();
  /// The node above all scenes and persistent nodes.
  static Node& root();
  /// Lets a node and its children survive scene changes.
  static void MakePersistent(Node& node);

  /// The components of one type on active nodes.
  template <class T>
  static std::vector<Ref<T>> FindAll() {
    return root().GetAllInChildren<T>(false);
  }
  template <class T>
  static Ref<T> Find() {
    return root().GetInChildren<T>(false);
  }

 private:
  friend class Engine;
  static void ApplyRequests();
  static void Reset();
};

}  // namespace pomble
