#include "game/lobby/FieldManager.h"

#include "game/core/DialogScenario.h"
#include "game/core/ScenarioManager.h"
#include "game/core/SoundManager.h"
#include "game/lobby/SceneLobby.h"
#include "game/ui/ModuleBlurPanel.h"
#include "game/ui/SUIPanel.h"

namespace pomble {
namespace {

constexpr float kHalfTime = 0.3f;
/// How far a field travels, and where the thicket waits.
constexpr float kFieldShift = FieldManager::FIELD_WIDTH * 0.35f;
constexpr float kFadeDistance = 35;

void Glide(NodeArg node, float from, float to, Ease ease) {
  Tween::KillAll(*node);
  node->SetLocalX(from);
  Tween::LocalMoveX(node, to, kHalfTime).SetEase(ease);
}

void SetMotionBlur(bool isBlur) {
  SceneLobby::instance->panelBlur->SetBlurPanel(isBlur).SetDefault().SetSizeY(0).SetDuration(kHalfTime).SetColor(
      kWhite);
}

}  // namespace

POMBLE_COMPONENT(FieldManager);

void FieldManager::Update() {
  for (const auto& field : fields) {
    if (field->node().isActive()) field->UpdateLayer();
  }
}

Ref<FieldBase> FieldManager::GetField(FieldType type) const {
  const auto index = static_cast<size_t>(type);
  return index < fields.size() ? fields[index] : nullptr;
}

FieldType FieldManager::GetRightField() const { return static_cast<FieldType>(static_cast<int>(mCurFieldType) + 1); }

FieldType FieldManager::GetLeftField() const {
  return mCurFieldType == FieldType::PvP ? FieldType::MAX : static_cast<FieldType>(static_cast<int>(mCurFieldType) - 1);
}

void FieldManager::ChangeField(FieldType targetField, Action<> onComplete) {
  // Whoever hears of the swap or of the end may start yet another slide.
  while (mSlide) mSlide->hasSwapped ? EndSlide() : SlideIn();
  mChangeField.Stop();

  if (targetField == mCurFieldType) {
    if (onComplete) mChangeField = StartRoutine(CoStay(std::move(onComplete)));
    return;
  }
  mSlide = Slide{GetCurrentField(), targetField > mCurFieldType ? 1.0f : -1.0f, std::move(onComplete)};
  mCurFieldType = targetField;
  mChangeField = StartRoutine(CoSlide());
}

Routine FieldManager::CoStay(Action<> onComplete) {
  co_await Seconds(kHalfTime);
  onComplete();
}

Routine FieldManager::CoSlide() {
  SlideOut();
  co_await Seconds(kHalfTime);
  SlideIn();
  co_await Seconds(kHalfTime);
  EndSlide();
}

void FieldManager::SlideOut() {
  const float dir = mSlide->dir;
  SUIPanel::ignoreBackPress = true;
  SoundManager::instance()->PlaySFX(SFXType::Bush2);
  fadeField->SetActive(true);
  Glide(mSlide->from, mSlide->from->node().localPosition().x, -dir * kFieldShift, Ease::OutSine);
  Glide(fadeField, dir * kFadeDistance, 0, Ease::OutSine);
  Glide(particle, 0, -dir * FIELD_WIDTH, Ease::OutSine);
  SetMotionBlur(true);
}

void FieldManager::SlideIn() {
  const float dir = mSlide->dir;
  mSlide->hasSwapped = true;
  mSlide->from->SetActive(false);
  GetCurrentField()->SetActive(true);
  SetMotionBlur(false);
  Glide(GetCurrentField(), dir * kFieldShift, 0, Ease::OutCubic);
  Glide(fadeField, 0, -dir * kFadeDistance, Ease::OutCubic);
  Glide(particle, dir * kFieldShift, 0, Ease::OutCubic);
  particle->Play();
  OnChangeField(mCurFieldType);
}

void FieldManager::EndSlide() {
  const Slide slide = *std::exchange(mSlide, std::nullopt);
  Tween::CompleteAll(GetCurrentField()->node());
  particle->Stop();
  fadeField->SetActive(false);
  if (ScenarioManager::IsComplete(MainScenarioType::TUTO_END) && !DialogScenario::isShow) {
    SUIPanel::ignoreBackPress = false;
  }
  slide.onComplete();
}

}  // namespace pomble
