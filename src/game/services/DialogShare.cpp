/*
 * Opens a share sheet for a saved clip, showing its preview, caption and absolute file path.
 */
#include "game/services/DialogShare.h"

#include "game/services/ClipcastPreview.h"
#include "game/services/FitPicture.h"

namespace pomble {

POMBLE_COMPONENT(DialogShare);

void DialogShare::Bind(Binder& bind) {
  BIND(preview, txtCaption, txtPath);
  bind.Click("btnOk", {this, &DialogShare::BackPress});
}

void DialogShare::Open(const VideoClip& clip, const std::filesystem::path& file, const std::string& title) {
  DialogShare& sheet = Make<DialogShare>("Panel/DialogShare");
  sheet.preview->Play(clip);
  // Must follow Play, since the size is worked out from the picture that the preview holds.
  FitPicture(*sheet.preview);
  sheet.txtCaption->SetText(title);
  sheet.txtPath->SetText(std::filesystem::absolute(file).string());
}

}  // namespace pomble
