#pragma once

#include <functional>
#include <vector>

#include "engine/Prelude.h"

namespace pomble {

/// What every cell of a list is, whatever its rows.
class ISUIScrollCell {
 public:
  virtual ~ISUIScrollCell() = default;
};

/// A cell's component also derives from this.
template <class Row>
class ISUIScrollItem : public ISUIScrollCell {
 public:
  virtual void DisplayItem(const Row& row) = 0;
};

/// Shows a list or grid of any length in the ScrollView of its node, with just enough copies of the descendant
/// "cellPrefab" to fill the view. It anchors the content and the cells itself.
///
/// Attributes: `padding` (margins), `spacing` ("x y"), `gridCount` (cells side by side; giving it makes a grid),
/// `cancelDragIfFits`, `isCenter` (the view shrinks to one cell, and rows count from the centre).
class SUILoopScroll : public Component {
 public:
  /// Makes the cells, once; the view must have its final size by then. SetData calls it.
  void Init();
  /// The cell must be an ISUIScrollItem of exactly this row type. Nothing is shown until UpdateAll or Move.
  template <class Row>
  void SetData(std::vector<Row> rows) {
    const int count = static_cast<int>(rows.size());
    SetRows(count, [rows = std::move(rows)](Node& cell, int index) {
      auto* item = cell.TryGet<ISUIScrollItem<Row>>();
      if (!item) return Log::Error("The cell {} shows rows of another type.", cell.path());
      item->DisplayItem(Row(rows[index]));
    });
  }
  /// Has every cell display its row again.
  void UpdateAll();
  /// Scrolls that row to the start of the view, or as near as the list's end allows.
  void Move(int cellDataIndex, bool isAnim = false, float duration = 0.5f);

  /// The content's anchored position along the list; negative in a horizontal list that was scrolled.
  float pos() const;
  void SetPos(float pos);
  bool isEnableDrag() const { return mScrollView->enabled(); }
  void SetEnableDrag(bool enable) { mScrollView->SetEnabled(enable); }
  ScrollView& scrollView() const { return *mScrollView; }

  /// These count cells, not rows.
  int cellCount() const { return static_cast<int>(mCells.size()); }
  Ref<Node> GetCellRect(int index) const { return mCells.at(index).node; }
  /// In the world.
  Vec2 GetCellCenterPos(int index) const;

 private:
  using Display = std::function<void(Node& cell, int index)>;
  static constexpr int kNoRow = -1;
  struct Cell {
    Ref<Node> node;
    int row = kNoRow;
  };

  void Bind(Binder& bind) override;
  void CreateCells();
  void SetRows(int count, Display display);
  void UpdateCells(bool isForced);
  int FirstVisibleRow() const;
  Vec2 PlaceOf(int row) const;
  void SetLength(Node& target, float length) const;
  float Along(Vec2 vector) const { return mScrollView->vertical ? vector.y : vector.x; }
  float Across(Vec2 vector) const { return mScrollView->vertical ? vector.x : vector.y; }
  float leadingPadding() const { return mScrollView->vertical ? mPadding.max.y : mPadding.min.x; }
  float pitch() const { return Along(mCellSize + mSpacing); }

  Ref<Node> cellPrefab;
  Ref<ScrollView> mScrollView;
  Rect mPadding;
  Vec2 mSpacing;
  int mGridCount = 1;
  bool mIsGrid = false;
  bool mCancelDragIfFits = false;
  bool mIsCenter = false;

  bool mIsInit = false;
  Vec2 mCellSize;
  float mViewLength = 0;
  std::vector<Cell> mCells;
  int mRowCount = 0;
  int mPrevTopRow = 0;
  /// Shared, so that a cell may replace the rows while it displays one.
  Action<Node&, int> mDisplay;
};

}  // namespace pomble
