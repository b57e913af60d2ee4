#include "game/ui/DialogInfo.h"

#include "game/core/ScenarioManager.h"

namespace pomble {
namespace {

/// What the box needs around its description.
constexpr float kMinHeight = 222;
/// The step at which a tutorial waits for this dialog to close.
constexpr int kStepAwaitingClose = 4;

}  // namespace

POMBLE_COMPONENT(DialogInfo);

void DialogInfo::SetData(std::string title, std::string desc) {
  txtTitle->SetText(std::move(title));
  txtDesc->SetText(std::move(desc));
  txtDesc->node().SetHeight(txtDesc->preferredHeight());
  rtBox->SetHeight(txtDesc->node().size().y + kMinHeight);
}

void DialogInfo::UpdateInfo() {
  PopupDialog::UpdateInfo();
  onOpening();
}

void DialogInfo::OnClosed() {
  int& step = ScenarioManager::instance()->scenarioIndex;
  if (step == kStepAwaitingClose) ++step;
}

}  // namespace pomble
