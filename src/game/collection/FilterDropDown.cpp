/*
 * Slides a drawer in and out and marks a chosen button. A click is only reported through onChoose,
 * and the mark does not change until the owner calls ShowChoice. mIsOpen changes as a slide
 * begins, so a click on the handle midway turns the drawer round.
 */
#include "game/collection/FilterDropDown.h"

namespace pomble {
namespace {

constexpr float kSlideTime = 0.3f;
constexpr float kMarkerTime = 0.2f;
constexpr float kMarkerAlpha = 0.2f;

}  // namespace

POMBLE_COMPONENT(FilterDropDown);

void FilterDropDown::Bind(Binder& bind) {
  BIND(rtDrawer, rtArrow, imgMarker, btnChoices, goChosen);
  bind.Click("btnHandle", Guarded([this] { Slide(!mIsOpen, true); }));
  // With four buttons the first reports 4 and the last 1; `chosen` copies the value before it is
  // counted down.
  for (int value = static_cast<int>(btnChoices.size()); const auto& button : btnChoices) {
    button->onClick = Guarded([this, chosen = value--] { onChoose(chosen); });
  }
}

void FilterDropDown::Open() { Slide(true, true); }

void FilterDropDown::Close(bool isAnim) { Slide(false, isAnim); }

void FilterDropDown::Slide(bool isOpen, bool isAnim) {
  mIsOpen = isOpen;
  Tween::KillAll(rtDrawer);
  Tween::KillAll(rtArrow);
  const Tween moves[] = {
      Tween::AnchorPosX(rtDrawer, isOpen ? 0 : -rtDrawer->size().x, kSlideTime).SetEase(Ease::InOutCubic),
      Tween::ScaleX(rtArrow, isOpen ? -1 : 1, kSlideTime)};
  if (!isAnim) std::ranges::for_each(moves, &Tween::Complete);
}

void FilterDropDown::ShowChoice(int value, Color color) {
  // Undoes the numbering in Bind: of four buttons, value 4 is index 0 and value 1 is index 3. A
  // value of 0 gives 4, which is past the last one.
  const int index = static_cast<int>(btnChoices.size()) - value;
  for (int i = 0; i < std::ssize(goChosen); ++i) goChosen[i]->SetActive(i == index);
  Tween::KillAll(imgMarker);
  Tween::KillAll(imgMarker->node());
  value > 0 ? MoveMarker(btnChoices.at(index)->node(), color) : imgMarker->SetAlpha(0);
}

void FilterDropDown::MoveMarker(const Node& button, Color color) {
  const Tween move = Tween::AnchorPos(imgMarker, button.anchoredPosition(), kMarkerTime).SetEase(Ease::InOutCubic);
  // An invisible marker jumps to its button and fades in there, while a visible one glides across.
  if (imgMarker->alpha() == 0) move.Complete();
  color.a = kMarkerAlpha;
  Tween::Tint(imgMarker, color, kMarkerTime);
}

}  // namespace pomble
