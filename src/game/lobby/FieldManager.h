#pragma once

#include <optional>
#include <vector>

#include "game/core/GameTypes.h"
#include "game/lobby/FieldBase.h"

namespace pomble {

/// Shows one of the lobby's fields at a time, and slides from one to another behind a thicket that sweeps past.
/// Screens ask SceneLobby::ChangeArea, which knows when a change is allowed.
class FieldManager : public Component {
 public:
  static constexpr float FIELD_WIDTH = 24;
  static inline Ref<FieldManager> instance;
  /// Raised half way through a slide, when the new field has taken the old one's place.
  static inline Action<FieldType> OnChangeField;

  /// A running slide is finished at once. For the field already shown there is only a short wait for `onComplete`.
  void ChangeField(FieldType targetField, Action<> onComplete = nullptr);
  /// The field shown, or the one that a running slide leads to.
  FieldType curFieldType() const { return mCurFieldType; }
  /// Empty for a field that the lobby does not have.
  Ref<FieldBase> GetField(FieldType type) const;
  Ref<FieldBase> GetCurrentField() const { return GetField(mCurFieldType); }
  FieldType GetRightField() const;
  FieldType GetLeftField() const;

  /// The leaves that whirl up.
  Ref<Particles> particle;

 private:
  struct Slide {
    Ref<FieldBase> from;
    /// 1 towards the right, -1 towards the left.
    float dir;
    Action<> onComplete;
    bool hasSwapped = false;
  };

  void Bind(Binder& bind) override { BIND(fields, fadeField, particle); }
  void OnCreate() override { instance = this; }
  void Update() override;
  Routine CoSlide();
  Routine CoStay(Action<> onComplete);
  void SlideOut();
  void SlideIn();
  void EndSlide();

  /// By FieldType.
  std::vector<Ref<FieldBase>> fields;
  Ref<FieldBase> fadeField;

  FieldType mCurFieldType = FieldType::Altar;
  std::optional<Slide> mSlide;
  RoutineHandle mChangeField;
};

}  // namespace pomble
