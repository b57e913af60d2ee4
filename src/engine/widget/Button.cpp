/*
 * Shrinks a button while it is held and raises onClick for a tap, both only while the button and
 * the groups above it allow interaction.
 */
#include "engine/widget/Button.h"

#include "engine/layout/Binder.h"
#include "engine/widget/Canvas.h"

namespace pomble {

POMBLE_COMPONENT(Button);
POMBLE_COMPONENT(TouchArea);

bool GroupsAllowInteraction(const Node& node) {
  for (const Node* at = &node; at; at = at->parent().get()) {
    if (const auto* group = at->TryGet<CanvasGroup>(); group && !group->interactable) return false;
  }
  return true;
}

bool Button::CanInteract() const { return interactable && GroupsAllowInteraction(node()); }

void Button::Bind(Binder& bind) { BIND_ATTRS(interactable, pressScale); }
// Keeps a button disabled while held from staying squashed.
void Button::OnDisable() { node().SetDrawScale(1); }
// Not conditional on CanInteract, since interaction may be switched off during the press.
void Button::OnPointerUp(const PointerEvent&) { node().SetDrawScale(1); }

void Button::OnPointerDown(const PointerEvent&) {
  if (CanInteract()) node().SetDrawScale(pressScale);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (CanInteract()) onClick();
}

void Button::Click() {
  // A tap on a covered button reaches whatever covers it.
  const Ref<Node> touched = Raycast(LocalToScreen(node(), node().rect().center()));
  // A hit on a descendant, such as a label, counts too.
  if (touched && touched->IsWithin(node())) OnPointerClick({});
}

}  // namespace pomble
