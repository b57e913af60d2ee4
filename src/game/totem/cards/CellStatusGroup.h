#pragma once

#include <optional>

#include "engine/Prelude.h"
#include "game/battle/InDataStatus.h"
#include "game/core/GameTypes.h"

namespace pomble {

struct Data_TotemSet;

/// A block of stats, or of completed totem sets, that folds away under its title: the template `StatusGroup`. It keeps
/// its own copy of the lines, so several decks can be on screen at once. Attribute: `statusList` (UnitStatus ids).
class CellStatusGroup : public Component {
 public:
  static constexpr float HEAD_HEIGHT = 28;
  static constexpr float BODY_PADDING = 8;

  /// Gets the name and the description of a tapped set.
  static inline Action<std::string, std::string> OnClickSetInfoCallback;

  /// A fighter's rows are plain values; a deck's are signed, and coloured by sign and cap.
  void SetData(const InDataStatus::Dic& data, StatusCategory category, bool bOpen, bool bFighter);
  /// The completed sets.
  void SetData(const InDataStatus::List& data, StatusCategory category, bool bOpen);
  void UpdateInfo();
  /// Shows other values, and stays folded or open.
  void UpdateInfo(const InDataStatus::Dic& data);
  void Toggle();
  void OnClickToggle();
  void OnClickTotemSetInfo(int idx);
  bool isOpen() const { return mIsOpen; }

  Action<> OnToggleCallback;

 private:
  void Bind(Binder& bind) override;
  void Prepare(StatusCategory category, bool isOpen, size_t rows);
  void WriteRow(size_t row, const InDataStatus& line);

  std::vector<int> statusList;
  Ref<Text> txtTitle;
  Ref<Node> imgArrow, rtBody;
  std::vector<Ref<Button>> goCells;
  std::vector<Ref<Text>> txtStatusTitles, txtStatusValues;
  std::optional<InDataStatus::Dic> mData;
  SharedList<Data_TotemSet> mTotemSetList;
  size_t mStatusCount = 0;
  bool mIsOpen = true;
  bool mIsFighterStatus = false;
};

}  // namespace pomble
