#include "game/lobby/PanelCameraHandle.h"

#include "game/core/CameraController.h"
#include "game/core/DialogScenario.h"
#include "game/core/GameManager.h"
#include "game/lobby/Fading.h"
#include "game/lobby/FieldManager.h"
#include "game/lobby/SceneLobby.h"
#include "game/ui/ModuleBlurPanel.h"
#include "game/ui/ModuleLoading.h"
#include "game/ui/ModuleSceneLoading.h"
#include "game/ui/ModuleText.h"
#include "game/ui/SUIPanel.h"

namespace pomble {
namespace {

constexpr float kMaxDrag = 320;
constexpr float kMoveThreshold = 224;
constexpr float kLeanPerPixel = 0.00033f;
/// The share of its lean that the camera gives back each frame.
constexpr float kReturnShare = 0.1f;
constexpr float kLabelFadeTime = 0.3f;

bool IsCovered() {
  return ModuleSceneLoading::isShow() || ModuleLoading::isShow() || DialogScenario::isShow ||
         SceneLobby::instance->panelBlur->isVisible();
}

}  // namespace

POMBLE_COMPONENT(PanelCameraHandle);

bool PanelCameraHandle::Edge::Mark(bool isOn) {
  if (std::exchange(isMarked, isOn) == isOn) return false;
  isOn ? FadeIn(group, group, kLabelFadeTime) : FadeOut(group, group, kLabelFadeTime);
  return true;
}

void PanelCameraHandle::Edge::Point(bool isOn, FieldType field) {
  if (Mark(isOn) && isOn) label->SetText(ModuleText::GetAreaName(field));
}

void PanelCameraHandle::Bind(Binder& bind) {
  bind.Field("leftGroup", mLeft.group);
  bind.Field("txtLeft", mLeft.label);
  bind.Field("rightGroup", mRight.group);
  bind.Field("txtRight", mRight.label);
}

void PanelCameraHandle::OnDisable() {
  // The release would go unseen, and leave the camera hanging on the pointer.
  mIsPress = false;
  mLeft.Mark(false);
  mRight.Mark(false);
}

void PanelCameraHandle::Update() {
  TrackPress();
  // A computer has no tilt to follow, so the camera always comes back to the middle.
  float x = Lerp(CameraController::instance->camPos().x, 0.0f, kReturnShare);
  if (mIsPress) {
    const float drag = Clamp(mPressPos.x - Input::pointer().x, -kMaxDrag, kMaxDrag);
    // An edge with no field beyond it promises nothing.
    const FieldManager& fields = *FieldManager::instance;
    const FieldType left = fields.GetLeftField();
    const FieldType right = fields.GetRightField();
    mRight.Point(drag > kMoveThreshold && fields.GetField(right), right);
    mLeft.Point(drag < -kMoveThreshold && fields.GetField(left), left);
    x += drag * kLeanPerPixel;
  } else {
    Release();
  }
  CameraController::instance->SetCamPos({x, 0});
}

void PanelCameraHandle::TrackPress() {
  if (mIsPress) {
    mIsPress = !IsCovered() && !Input::wasPointerReleased();
  } else if (Input::wasPointerPressed() && !IsCovered()) {
    const auto top = SUIPanel::GetPanel(SUIPanel::stackCount() - 1);
    mIsPress = top && !top->isDialog();
    mPressPos = Input::pointer();
  }
}

void PanelCameraHandle::Release() {
  const FieldManager& fields = *FieldManager::instance;
  if (mRight.Mark(false)) {
    const bool isHome = fields.curFieldType() == FieldType::Altar;
    SceneLobby::instance->ChangeArea(isHome ? GameManager::lastPlayArea : fields.GetRightField());
  }
  if (mLeft.Mark(false)) SceneLobby::instance->ChangeArea(fields.GetLeftField());
}

}  // namespace pomble
