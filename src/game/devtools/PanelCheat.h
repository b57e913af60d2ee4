#pragma once

#include "engine/Prelude.h"

namespace pomble {

class UnitFighter;

/// Bends the rules of a running battle: a row of switches for each fighter, and the game's speed.
///
/// Attributes: `colorOn`, `colorOff`, and for a row's box `colorSelect`, `colorEnemy`, `colorNormal`.
class PanelCheat : public Component {
 public:
  void Show();
  void Hide() { SetActive(false); }

 private:
  struct Row {
    Ref<Image> imgBox, imgImmortal, imgTired, imgStopMove, imgStat;
    Ref<Text> txtSetHp;
    Ref<UnitFighter> fighter;
    size_t hpIndex = 0;
  };
  using RowAction = void (PanelCheat::*)(Row&);

  void Bind(Binder& bind) override;
  void Update() override;
  void BindRow(Row& row);
  void ShowControls(bool isShown);
  void ChangeSpeed(float sliderValue);
  void ImmortalAll();
  void ForceWin();
  bool AreAllImmortal() const;

  void ImmortalFighter(Row& row);
  void TiredFighter(Row& row);
  void StopMoveFighter(Row& row);
  void DeadFighter(Row& row);
  void SetHPFighter(Row& row);

  /// Carries over into later battles.
  static inline bool mIsShow = false;

  Ref<Node> goCheat;
  Ref<Text> txtToggle, txtSpeed, txtStat;
  Ref<Image> imgImmortal;
  Ref<Slider> speedSlider;
  std::vector<Row> mRows;
  Color colorOn, colorOff, colorSelect, colorEnemy, colorNormal;
  bool mIsImmortal = false;
  Ref<UnitFighter> mTargetUnit;
};

}  // namespace pomble
