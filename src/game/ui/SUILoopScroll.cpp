/*
 * Shows a long list with a fixed set of cells that are moved and refilled as the content scrolls.
 * Init measures the prefab and the view and clones the cells once. SetRows stores the row count
 * and the display function and sizes the content, but leaves the filling to UpdateCells. That runs
 * unforced when the scroll view reports a change, and forced from UpdateAll and Move. Distances
 * are taken along the scrolling axis through Along, so one set of formulas serves vertical and
 * horizontal lists.
 */
#include "game/ui/SUILoopScroll.h"

#include <algorithm>

namespace pomble {
namespace {

/// A line is partly in view at either end.
constexpr int kSpareLines = 2;

}  // namespace

POMBLE_COMPONENT(SUILoopScroll);

void SUILoopScroll::Bind(Binder& bind) {
  bind.Self(mScrollView);
  bind.Optional("cellPrefab", cellPrefab);
  bind.Margins("padding", mPadding);
  BIND_ATTRS(mSpacing, mCancelDragIfFits, mIsCenter);
  mIsGrid = bind.Attr("gridCount", mGridCount);
  if (mGridCount < 1) bind.Fail("gridCount must be at least 1");
}

void SUILoopScroll::Init() {
  // Set before the checks, so a failed setup is not tried again. mCells then stays empty, which
  // SetRows and UpdateCells test for.
  if (std::exchange(mIsInit, true)) return;
  if (!cellPrefab) return Log::Error("CellPrefab is null.");
  if (!cellPrefab->TryGet<ISUIScrollCell>()) return Log::Error("CellPrefab is not ISUIScrollItem.");
  cellPrefab->SetActive(false);
  mCellSize = cellPrefab->size();
  // Measured before SetRows can shrink the node to one cell for mIsCenter; CreateCells and
  // FirstVisibleRow need the full length.
  mViewLength = Along(node().size());
  if (Along(mCellSize) <= 0) return Log::Error("The cell {} has no size.", cellPrefab->path());
  mScrollView->onValueChanged.Add(Guarded([this](Vec2) { UpdateCells(false); }));
  CreateCells();
}

void SUILoopScroll::CreateCells() {
  const Vec2 start = mScrollView->vertical ? Vec2{0.5f, 1} : Vec2{0, 0.5f};
  const auto hangFromStart = [start](Node& target, Vec2 size) {
    target.SetAnchors(start, start);
    target.SetPivot(start);
    target.SetSize(size);
    target.SetAnchoredPosition({});
  };
  hangFromStart(mScrollView->content(), node().size());

  // A view of 500 with cells of 120 and gridCount 3 gives (4 + 2) * 3 = 18 cells.
  const int count = (static_cast<int>(mViewLength / Along(mCellSize)) + kSpareLines) * mGridCount;
  for (int i = 0; i < count; ++i) {
    const auto cell = Clone(cellPrefab, mScrollView->content());
    cell->SetName(Format("cell{0}", i));
    cell->SetScale(1);
    cell->SetActive(false);
    hangFromStart(*cell, mCellSize);
    mCells.push_back({cell});
  }
}

void SUILoopScroll::SetRows(int count, Display display) {
  Init();
  if (mCells.empty()) return;
  mRowCount = count;
  mDisplay = Unowned(std::move(display));

  // Rounds up in a grid: 10 rows at 3 across give 9 / 3 + 1 = 4 lines.
  const int lines = mIsGrid ? (count - 1) / mGridCount + 1 : count;
  float length = Along(mCellSize) * lines + Along(mPadding.min + mPadding.max) + Along(mSpacing) * (lines - 1);
  // An empty list can come to padding minus spacing, which may be zero or negative.
  if (length <= 0) length = 1;
  SetLength(mScrollView->content(), length);

  for (int i = 0; i < cellCount(); ++i) {
    // Row numbers may now stand for other data, so no cell may pass for already showing its row.
    mCells[i].row = kNoRow;
    mCells[i].node->SetActive(i < count);
  }
  SetEnableDrag(!mCancelDragIfFits || length > mViewLength);
  if (mIsCenter) SetLength(node(), Along(mCellSize));
}

void SUILoopScroll::SetLength(Node& target, float length) const {
  if (mScrollView->vertical) {
    target.SetHeight(length);
  } else {
    target.SetWidth(length);
  }
}

void SUILoopScroll::UpdateAll() {
  if (!mIsInit) return Log::Error("Not Init.");
  UpdateCells(true);
}

int SUILoopScroll::FirstVisibleRow() const {
  const float centring = mIsCenter ? (mViewLength - Along(mCellSize)) / 2 : 0;
  const float scrolled =
      mScrollView->vertical ? centring + pos() - leadingPadding() : -(centring + pos() + leadingPadding());
  return static_cast<int>(scrolled / pitch()) * mGridCount;
}

Vec2 SUILoopScroll::PlaceOf(int row) const {
  const int line = row / mGridCount;
  const float along = leadingPadding() + pitch() * line;
  float across = 0;
  if (mIsGrid) {
    const float step = Across(mCellSize + mSpacing);
    across = -0.5f * (step * (mGridCount - 1) - Across(mSpacing)) + step * (row % mGridCount);
  }
  return mScrollView->vertical ? Vec2{across, -along} : Vec2{along, across};
}

void SUILoopScroll::UpdateCells(bool isForced) {
  if (mCells.empty()) return;
  const int top = std::max(0, FirstVisibleRow());
  if (top == mPrevTopRow && !isForced) return;
  mPrevTopRow = top;

  // Row r always belongs to cell r modulo the cell count, so scrolling touches only the cells that wrap around.
  const int count = cellCount();
  for (int i = 0; i < count; ++i) {
    Cell& cell = mCells[i];
    // With 5 cells and top 7, cell 2 gets row 7 and cell 0 gets row 10. Adding count keeps the
    // left side of % from going negative.
    const int row = top + (i - top % count + count) % count;
    if (row >= mRowCount) {
      // There is no such row, so the cell is parked one full cycle back, before top: with 10 rows,
      // cell 0 goes to the place of row 5 instead of 10.
      cell.node->SetAnchoredPosition(PlaceOf(row - count));
      continue;
    }
    cell.node->SetAnchoredPosition(PlaceOf(row));
    // The exchange stands first so that the row is recorded on a forced pass too. Unforced, a cell
    // that keeps its row is not displayed again.
    if (std::exchange(cell.row, row) != row || isForced) mDisplay(*cell.node, row);
  }
}

void SUILoopScroll::Move(int cellDataIndex, bool isAnim, float duration) {
  Node& content = mScrollView->content();
  mScrollView->StopMovement();
  const int line = std::max(0, cellDataIndex) / mGridCount;
  // Stops at the end of the list: row 8 at pitch 130 asks for 1040, but content of 1200 in a view
  // of 500 allows 700. Content shorter than the view gives 0.
  const float offset = std::max(0.0f, std::min(pitch() * line, Along(content.size() - node().size())));
  const Vec2 target = mScrollView->vertical ? Vec2{0, offset} : Vec2{-offset, 0};
  // An earlier animated Move would otherwise go on pulling the content to its own target.
  Tween::KillAll(content);
  if (isAnim) {
    Tween::AnchorPos(content, target, duration).SetEase(Ease::InOutCubic);
  } else {
    content.SetAnchoredPosition(target);
  }
  // With isAnim this fills the cells for the position before the tween; later rows are left to the
  // onValueChanged handler.
  UpdateAll();
}

float SUILoopScroll::pos() const { return Along(mScrollView->content().anchoredPosition()); }

void SUILoopScroll::SetPos(float pos) {
  mScrollView->content().SetAnchoredPosition(mScrollView->vertical ? Vec2{0, pos} : Vec2{pos, 0});
}

Vec2 SUILoopScroll::GetCellCenterPos(int index) const {
  // An index outside the cells throws, since GetCellRect uses vector::at.
  const auto cell = GetCellRect(index);
  return cell->ToWorld(cell->rect().center());
}

}  // namespace pomble
