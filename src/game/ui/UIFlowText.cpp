#include "game/ui/UIFlowText.h"

namespace pomble {
namespace {

/// Seconds for which a running line rests at its beginning and at its end.
constexpr float kRest = 1;
/// Room on either side of a running line for its outline, which the mask would otherwise cut.
constexpr float kPadding = 6;

}  // namespace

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
  label.SetAnchoredPosition({});
  // A line that fits once shrunk as far as its smallest size stands still.
  label.SetWidth(node().size().x);
  if (!text->Overflows()) co_return;
  label.SetWidth(text->preferredWidth() + 2 * kPadding);

  // It shows its beginning, runs until its end shows and rests at each, so that it reads whole.
  const float start = (label.size().x - node().size().x) / 2;
  while (true) {
    label.SetAnchoredX(start);
    co_await Seconds(kRest);
    for (float x = start; x > -start; x -= speed * Time::delta()) {
      label.SetAnchoredX(x);
      co_await NextFrame();
    }
    label.SetAnchoredX(-start);
    co_await Seconds(kRest);
  }
}

}  // namespace pomble
