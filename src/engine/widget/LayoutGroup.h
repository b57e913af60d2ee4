#pragma once

#include "engine/scene/Node.h"

namespace pomble {

/// Lines up its node's active children every frame, keeping their sizes. Give the children plain anchors; in a column
/// one may stretch along x, and in a row along y.
///
/// Attributes: `flow` (row, column or grid), `spacing` ("gap" or "x y"), `padding` (margins), `justify` (a side or
/// corner; the centre by default), `columns` for a grid, and `hug` (x, y or both): resize the node around the children.
class LayoutGroup : public Component {
 public:
  enum class Flow { Row, Column, Grid };

  Flow flow = Flow::Row;
  Vec2 spacing;
  Rect padding;
  Vec2 justify{0.5f, 0.5f};
  int columns = 1;
  bool hugX = false;
  bool hugY = false;

 private:
  void Bind(Binder& bind) override;
  void OnLayout() override;
};

/// Keeps its node out of the parent's LayoutGroup.
class IgnoreLayout : public Component {};

/// Resizes its node every frame to what the Text on it needs. Attribute: `hug` (x, y or both).
class TextFitter : public Component {
 public:
  bool hugX = false;
  bool hugY = true;

 private:
  void Bind(Binder& bind) override;
  void OnLayout() override;
};

/// Runs the fitters and groups at and below `node` now, without waiting for the end of the frame.
void RebuildLayout(NodeArg node);

}  // namespace pomble
