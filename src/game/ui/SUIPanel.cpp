#include "game/ui/SUIPanel.h"

#include <algorithm>

#include "game/core/GameManager.h"

namespace pomble {

int SUIPanel::stackCount() {
  std::erase(mPanelStack, nullptr);
  return static_cast<int>(mPanelStack.size());
}

Ref<SUIPanel> SUIPanel::GetPanel(int index) {
  return index >= 0 && index < stackCount() ? mPanelStack[index] : nullptr;
}

Ref<SUIPanel> SUIPanel::top() { return GetPanel(stackCount() - 1); }

void SUIPanel::BackPressForce() {
  if (const auto panel = top()) panel->BackPress();
}

void SUIPanel::Show() {
  if (mIsShow) return;
  mIsShow = true;
  const auto below = top();
  mPanelStack.emplace_back(this);
  if (below && mIsDialog) below->HideInfo();
  if (below && !mIsDialog) below->SetActive(false);
  SetActive(true);
  UpdateInfo();
}

void SUIPanel::ShowDialog() {
  mIsDialog = true;
  Show();
}

void SUIPanel::Hide() {
  if (!mIsShow) return;
  // A panel may also be buried under another, or be off the stack since a scene change; it then uncovers nothing.
  const bool isTop = top() == this;
  if (isTop && stackCount() == 1 && !mIsDialog && GameManager::currentScene == SceneType::Lobby) return;

  mIsShow = false;
  const auto uncovered = isTop ? GetPanel(stackCount() - 2) : nullptr;
  if (uncovered) uncovered->SetActive(true);
  SetActive(false);
  HideInfo();
  // HideInfo may have shown this panel again, which added a second entry above the old one.
  if (const auto entry = std::ranges::find(mPanelStack, Ref<SUIPanel>(this)); entry != mPanelStack.end()) {
    mPanelStack.erase(entry);
  }
  if (uncovered) uncovered->ShowInfo();
}

void SUIPanel::BackPress() {
  if (!ignoreBackPress) Hide();
}

}  // namespace pomble
