/*
 * Arranges a node's children in cells and fits nodes to their text. OnLayout measures the columns
 * and rows, resizes the node if it hugs, then places the children from the top left.
 */
#include "engine/widget/LayoutGroup.h"

#include <algorithm>
#include <numeric>

#include "engine/layout/Binder.h"
#include "engine/scene/Dispatcher.h"
#include "engine/text/Text.h"

namespace pomble {
namespace {

void ReadHug(Binder& bind, bool& hugX, bool& hugY) {
  std::pair hug{hugX, hugY};
  bind.Choice("hug", hug, {{"x", {true, false}}, {"y", {false, true}}, {"both", {true, true}}});
  std::tie(hugX, hugY) = hug;
}

float Span(const std::vector<float>& lengths, float gap) {
  // Starts the sum at the gaps: three lengths of 10 with a gap of 2 give 4 + 30. The empty case
  // must not reach size() - 1, which would wrap.
  return lengths.empty() ? 0 : std::accumulate(lengths.begin(), lengths.end(), gap * (lengths.size() - 1));
}

}  // namespace

POMBLE_COMPONENT(LayoutGroup);
POMBLE_COMPONENT(IgnoreLayout);
POMBLE_COMPONENT(TextFitter);

void LayoutGroup::Bind(Binder& bind) {
  bind.Choice("flow", flow, {{"row", Flow::Row}, {"column", Flow::Column}, {"grid", Flow::Grid}});
  BIND_ATTRS(spacing, columns);
  bind.Margins("padding", padding);
  bind.Spot("justify", justify);
  ReadHug(bind, hugX, hugY);
}

// Rows and columns are grids too: of one row, or of one column.
void LayoutGroup::OnLayout() {
  std::vector<Node*> items;
  for (int i = 0; i < node().childCount(); ++i) {
    Node& child = node().child(i);
    if (child.activeSelf() && !child.TryGet<IgnoreLayout>()) items.push_back(&child);
  }
  const size_t wanted = flow == Flow::Row ? items.size() : flow == Flow::Column ? 1 : columns;
  // At least 1, as it divides below even when there are no items.
  const size_t perRow = std::max<size_t>(wanted, 1);
  std::vector<float> widths(std::min(perRow, items.size()));
  // Rounds up: 7 items at 3 per row need 3 rows.
  std::vector<float> heights((items.size() + perRow - 1) / perRow);
  for (size_t i = 0; i < items.size(); ++i) {
    widths[i % perRow] = std::max(widths[i % perRow], items[i]->size().x);
    heights[i / perRow] = std::max(heights[i / perRow], items[i]->size().y);
  }

  const Vec2 block{Span(widths, spacing.x), Span(heights, spacing.y)};
  const Vec2 needed = block + padding.min + padding.max;
  if (hugX) node().SetWidth(needed.x);
  if (hugY) node().SetHeight(needed.y);

  // Read after hugging, which changes the rect and the size. The spare room is shared out by
  // `justify`.
  const Vec2 corner = node().rect().min + padding.min + (node().size() - needed) * justify;
  // y points up, so rows start at the block's top and go down.
  Vec2 cursor{corner.x, corner.y + block.y};
  for (size_t i = 0; i < items.size(); ++i) {
    const Vec2 cell{widths[i % perRow], heights[i / perRow]};
    const Vec2 size = items[i]->size();
    // The position places the pivot. In a cell 100 wide, an item of 60 with justify and pivot 0.5
    // sits 20 + 30 from the left.
    items[i]->SetLocalPosition(Vec2{cursor.x, cursor.y - cell.y} + (cell - size) * justify + size * items[i]->pivot());
    cursor.x += cell.x + spacing.x;
    if ((i + 1) % perRow == 0) cursor = {corner.x, cursor.y - cell.y - spacing.y};
  }
}

void TextFitter::Bind(Binder& bind) {
  ReadHug(bind, hugX, hugY);
  if (!node().TryGet<Text>()) bind.Fail("a TextFitter needs a Text on its node");
}

void TextFitter::OnLayout() {
  const auto text = node().Get<Text>();
  // Width goes first, so the height is asked for with the new width already set.
  if (hugX) node().SetWidth(text->preferredWidth());
  if (hugY) node().SetHeight(text->preferredHeight());
}

void RebuildLayout(NodeArg node) { Dispatcher::LayOut(*node); }

}  // namespace pomble
