#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// An area's button, with the number of its stages that are ready. Its node has a Button too.
class ItemArea : public Component {
 public:
  /// Gets the area.
  static inline Action<int> OnClickEvent;

  void SetInfo(int index, bool isLock);
  void SelectArea(bool isSelect);
  void OnClickArea() { OnClickEvent(mIndex); }

 private:
  void Bind(Binder& bind) override;

  Ref<Image> imgArea;
  Ref<Node> goLock, goNoti, rtBody;
  Ref<Text> txtNotiCount;
  int mIndex = 0;
};

}  // namespace pomble
