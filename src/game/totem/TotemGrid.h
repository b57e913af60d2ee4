#pragma once

#include "engine/Prelude.h"
#include "model/Enums.h"
#include "model/Shared.h"

namespace pomble {

class SUILoopScroll;
struct UserTotemData;

/// A grid of totems under four filter tabs, padded with blank cells to the size of the inventory.
/// Attributes: `colorOn` and `colorOff`, for the tabs.
class TotemGrid : public Component {
 public:
  virtual void UpdateInven();
  /// Has the cells show their rows again.
  virtual void UpdateInfo();
  /// None shows every part.
  void ChangeFilter(TotemType type);
  /// Scrolls to a totem if it is listed; with none, jumps to the top.
  void MoveTotem(const Shared<UserTotemData>& totem);

  Ref<SUILoopScroll> scrollInven;
  /// The tabs, by TotemType.
  std::vector<Ref<Node>> rtFilter;

 protected:
  void Bind(Binder& bind) override;
  virtual SharedList<UserTotemData> ListTotems(TotemType type) const = 0;

 private:
  SharedList<UserTotemData> mRows;
  TotemType mCurFilterType = TotemType::None;
  Color colorOn, colorOff;
};

}  // namespace pomble
