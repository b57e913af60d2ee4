#pragma once

#include <vector>

#include "engine/Prelude.h"
#include "game/arena/scenery/BackgroundLayer.h"
#include "game/data/Data_Area.h"

namespace pomble {

/// The place where a battle is fought: parallax layers, a stand for the crowd, and a blur that puts both out of focus.
///
/// Attributes: `crowdLineList`, `frontCrowdPos`. A tiled sprite named `matCloud`, if there is one, drifts.
class ArenaBase : public Component {
 public:
  /// Gives a league arena its area, which times its hazard.
  void SetData(int areaID);
  /// Blends on real time, from wherever the last blend has got to.
  void SetBlur(bool isBlur, float duration, float sizeX, float sizeY);
  /// Called on every frame in which the battle's systems run.
  virtual void UpdateArena() {}

  /// From the back to the front.
  std::vector<Ref<BackgroundLayer>> layerList;
  Ref<Node> crowdParent;
  /// The heights under `crowdParent` of the rows of seats, and of the walkway in front of them.
  std::vector<float> crowdLineList;
  float frontCrowdPos = 0;

 protected:
  void Bind(Binder& bind) override;
  void Update() override;
  void DrawAppearTime();

  Shared<Data_Area> areaData;
  /// How long it is quiet before the next hazard.
  float targetAppearTime = 0;

 private:
  Routine CoSetBlur(bool isBlur, float duration, Vec2 size);

  Ref<Blur> goBlur;
  Ref<SpriteRenderer> matCloud;
  RoutineHandle setBlurPanel;
};

}  // namespace pomble
