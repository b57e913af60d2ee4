#include "game/ui/UIFlowText.h"

namespace pomble {

POMBLE_COMPONENT(UIFlowText);

void UIFlowText::Bind(Binder& bind) {
  BIND(text);
  BIND_ATTRS(speed);
}

void UIFlowText::SetText(std::string content) {
  text->SetText(std::move(content));
  Restart();
}

void UIFlowText::Restart() {
  StopAllRoutines();
  StartRoutine(CoFlow());
}

Routine UIFlowText::CoFlow() {
  Node& label = text->node();
  label.SetWidth(text->preferredWidth());
  label.SetAnchoredPosition({});
  if (label.size().x <= node().size().x) co_return;

  const float end = (label.size().x + node().size().x) / 2;
  while (true) {
    for (float x = end; x > -end; x -= speed * Time::delta()) {
      label.SetAnchoredX(x);
      co_await NextFrame();
    }
  }
}

}  // namespace pomble
