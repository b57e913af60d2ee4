#pragma once

#include <optional>

#include "game/quest/QuestCell.h"
#include "game/quest/QuestViewData.h"
#include "game/ui/SUILoopScroll.h"

namespace pomble {

/// A row of the quest list; an empty one is the divider above the repeating quests.
using QuestListRow = std::optional<QuestViewData>;

class CellQuest : public QuestCell, public ISUIScrollItem<QuestListRow> {
 public:
  static inline Action<QuestViewData> OnClickReward;

  void DisplayItem(const QuestListRow& row) override;

 private:
  void Bind(Binder& bind) override;
  void Claim() const override;
  ShortcutType shortcut() const override { return mCurrentData.value().data->ShortCutType; }

  Ref<Node> normalFrame, dividerFrame;
  QuestListRow mCurrentData;
};

}  // namespace pomble
