#pragma once

#include "engine/input/Pointer.h"

namespace pomble {

/// An invisible rectangle that catches touches and passes them on to whoever asks. With no handlers it is a blocker.
class TouchArea : public Component, public PressHandler, public HoverHandler {
 public:
  Action<> onDown;
  Action<> onUp;
  Action<> onClick;
  Action<> onEnter;
  Action<> onExit;

 private:
  void OnPointerDown(const PointerEvent&) override { onDown(); }
  void OnPointerUp(const PointerEvent&) override { onUp(); }
  void OnPointerClick(const PointerEvent&) override { onClick(); }
  void OnPointerEnter(const PointerEvent&) override { onEnter(); }
  void OnPointerExit(const PointerEvent&) override { onExit(); }
};

/// Attributes: `interactable`, and `pressScale`: how large it is drawn while held (0.94; 1 for no squash).
class Button : public Component, public PressHandler {
 public:
  /// Its own switch and those of the groups above it.
  bool CanInteract() const;
  /// Does what the release of a tap at its centre does, and so nothing while something covers it there.
  void Click();

  Action<> onClick;
  bool interactable = true;
  float pressScale = 0.94f;

 protected:
  void Bind(Binder& bind) override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
};

/// Whether no CanvasGroup at or above `node` has switched interaction off.
bool GroupsAllowInteraction(const Node& node);

}  // namespace pomble
