#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// The invisible button over a thing in the lobby's world. It reports press and release so that the thing can answer,
/// and does not take a drag across it for a click.
class LobbyHotspot : public Button {
 public:
  Action<> onDown;
  Action<> onUp;

 private:
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { Release(); }
  void OnPointerClick(const PointerEvent& event) override;
  void OnDisable() override { Release(); }
  void Release();

  bool mIsDown = false;
};

/// Lays its children over a field: it follows the node `field`, at 80 units to the world's one in a window of any
/// shape.
class FieldOverlay : public Component {
 public:
  static constexpr float kUnitsPerWorldUnit = 80;

 private:
  void Bind(Binder& bind) override { BIND(field); }
  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override;

  Ref<Node> field;
};

}  // namespace pomble
