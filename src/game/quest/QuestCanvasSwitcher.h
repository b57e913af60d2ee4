#pragma once

#include <array>
#include <optional>

#include "engine/Prelude.h"

namespace pomble {

class ModuleBlurPanel;
class QuestTapButtonPanel;

/// Slides the quest scene's pages in and out. Of the requests made during a slide, the last is carried out after it.
class QuestCanvasSwitcher : public Component {
 public:
  static constexpr int kQuest = 0;
  static constexpr int kAchievement = 1;
  static constexpr int kFaith = 2;
  static constexpr int kFaithDetail = 3;

  void Move(int index);

  Ref<QuestTapButtonPanel> buttonPanel;

 private:
  void Bind(Binder& bind) override;
  void OnStart() override;
  /// `direction` points to where the new page comes from.
  Routine CoSlide(Ref<Node> source, Ref<Node> target, Vec2 direction);

  std::array<Ref<Node>, 4> mPages;
  Ref<ModuleBlurPanel> blurPanel;
  int mCurrPanelIndex = kQuest;
  bool mMoveNow = false;
  std::optional<int> mPendingIndex;
};

}  // namespace pomble
