#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// The quest scene's tab bar. Attribute: `initSelectedIndex`.
class QuestTapButtonPanel : public Component {
 public:
  /// Takes the page of the tab that was pressed.
  static inline Action<int> onClick;

  void Select(int index);
  void SetUi(int index);
  void Show();
  void Hide();
  void SetRedDot(bool questRedDotOn, bool achievementRedDotOn);
  Node& GetButtonRectTransform(int index) const { return tabs.at(index)->node(); }

  bool buttonEnabled = true;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override { SetUi(initSelectedIndex); }

  Ref<CanvasGroup> mGroup;
  std::vector<Ref<Button>> tabs;
  std::vector<Ref<Node>> pressedButtonObjects, idleButtonObjects;
  Ref<Node> questRedDot, achievementRedDot;
  int initSelectedIndex = 0;
};

}  // namespace pomble
