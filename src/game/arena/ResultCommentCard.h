#pragma once

#include "engine/Prelude.h"

namespace pomble {

class ItemIngamePlayerGroup;

/// Presents the winner of a PvP match, with totem pole and comment.
class ResultCommentCard : public Component {
 public:
  Routine Open(bool isWin);
  Routine Close();

 private:
  void Bind(Binder& bind) override;
  /// Answers how many floors the winner's pole has.
  int Fill(bool isWin);

  Ref<ItemIngamePlayerGroup> itemIngamePlayerGroup;
  Ref<Node> rtPvPWinnerTitle, rtCommentGroup;
  Ref<Image> imgCommentLight;
  Ref<Text> txtComment, txtCommentDesc;
};

}  // namespace pomble
