#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Component.h"

namespace pomble {

/// Calls the components. Only the engine uses it.
class Dispatcher {
 public:
  enum Phase { kFixedUpdate, kUpdate, kLateUpdate, kLayout, kPhaseCount };
  enum class ContactKind { Collision, TriggerEnter, TriggerExit };

  /// Puts a component that was just enabled on the lists of the phases it uses.
  static void Enlist(Component& component);
  static void RunStarts();
  static void Run(Phase phase);
  static void LayOut(Node& node);

  static void SendAppPause(bool paused);
  static void SendContact(Node& node, ContactKind kind, const Contact& contact);
  static void SendAnimationEvent(Node& node, std::string_view name, std::string_view arg);

  /// Keeps a destroyed object's memory until the sweep.
  static void Bury(std::unique_ptr<Object> object);
  static void Sweep();
};

}  // namespace pomble
