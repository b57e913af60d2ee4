#include "game/lobby/LobbyHotspot.h"

namespace pomble {
namespace {

/// How far the pointer may stray during a click.
constexpr float kClickSlack = 48;

}  // namespace

POMBLE_COMPONENT(LobbyHotspot);
POMBLE_COMPONENT(FieldOverlay);

void LobbyHotspot::OnPointerDown(const PointerEvent&) {
  mIsDown = CanInteract();
  if (mIsDown) onDown();
}

void LobbyHotspot::Release() {
  if (std::exchange(mIsDown, false)) onUp();
}

void LobbyHotspot::OnPointerClick(const PointerEvent& event) {
  if (Distance(event.position, event.pressPosition) <= kClickSlack) Button::OnPointerClick(event);
}

void FieldOverlay::LateUpdate() {
  node().SetPosition(field->position());
  node().SetScale(field->scale() * (Screen::size().x / Camera::main().viewSize().x / kUnitsPerWorldUnit));
}

}  // namespace pomble
