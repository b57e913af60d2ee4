#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// A drawer of buttons for the values 1 to n, the highest first, that slides out from its handle: the template
/// `FilterDropDown`. The owner keeps the filter and says what is chosen.
class FilterDropDown : public Component {
 public:
  void Open();
  void Close(bool isAnim);
  /// Marks a value's button in that colour; 0 marks none.
  void ShowChoice(int value, Color color);

  Action<int> onChoose;

 private:
  void Bind(Binder& bind) override;
  void Slide(bool isOpen, bool isAnim);
  void MoveMarker(const Node& button, Color color);

  Ref<Node> rtDrawer, rtArrow;
  Ref<Image> imgMarker;
  std::vector<Ref<Button>> btnChoices;
  std::vector<Ref<Node>> goChosen;
  bool mIsOpen = false;
};

}  // namespace pomble
