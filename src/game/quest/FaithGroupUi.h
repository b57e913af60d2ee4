#pragma once

#include <map>

#include "engine/Prelude.h"
#include "model/Enums.h"

namespace pomble {

class FaithPartUi;

/// A statue and its six parts.
class FaithGroupUi : public Component {
 public:
  /// Makes the statue of a faith group.
  static Ref<FaithGroupUi> Create(int groupID, const Ref<Node>& parent);

  /// Shows these parts carved, and none selected.
  void SetParts(FaithPartFlag userFlag);
  void SelectPart(FaithPart part);
  void DeselectPart();
  FaithPartUi& GetPart(FaithPart part) const { return *mParts.at(part); }
  void DisableInput();

  Action<FaithPart> onClickPart;

 private:
  void Bind(Binder& bind) override;

  std::map<FaithPart, Ref<FaithPartUi>> mParts;
  Ref<FaithPartUi> mSelected;
};

}  // namespace pomble
