#pragma once

#include "engine/Prelude.h"

namespace pomble {

class ClipcastPreview;

/// The card beside a result that loops the fight's clip and shares it.
class ResultReplayCard : public Component {
 public:
  /// Not while the server has clips switched off, nor during the tutorial.
  static bool IsOffered();
  void Show(bool isWin);

 private:
  void Bind(Binder& bind) override;
  Routine CoShowReplay();
  void OnClickShare();

  Ref<Node> rtReplayPivot, rtReplayBody, rtPreview;
  Ref<ClipcastPreview> clipcastGifPreview;
  bool mIsWin = false;
};

}  // namespace pomble
