#pragma once

#include <string>
#include <vector>

#include "engine/render/RawImage.h"
#include "game/ui/SUIPanel.h"
#include "model/protocol/ReplyRows.h"

namespace pomble {

/// Shows the login's notices in turn, and then forgets them.
class DialogNotice : public SUIPanel {
 public:
  void UpdateInfo() override;
  /// The back key moves on too: merely hidden, the dialog would be opened again at once by the lobby.
  void BackPress() override { OnClickClose(); }
  void OnClickClose();
  void OnClickImage();

 private:
  void Bind(Binder& bind) override;
  void ShowNotice();
  Routine CoDownload(std::string url, Ref<RawImage> target, Ref<Node> mark);

  Ref<Node> goLayoutImage, goLayoutHalf, goLayoutText, goSync, goSyncHalf;
  Ref<RawImage> imgFull, imgHalf;
  Ref<Text> txtTitle, txtHalf, txtFull;
  Ref<ScrollView> scrollRectHalf, scrollRectText;

  std::vector<NoticeData> mList;
  size_t mCurData = 0;
  RoutineHandle mDownload;
};

}  // namespace pomble
