/*
 * Scrolls SUILoopScroll lists of numbered rows and checks which rows can be seen. The list builds
 * a few cells from the prefab in its layout and reuses them: a cell that leaves one end is placed
 * at the other and given a new row through DisplayItem. Make builds a list from a layout text,
 * Fill hands it the numbers from 0 up, and RowsInView reads the cells back by where they stand,
 * not by their index.
 */
#include <numeric>

#include "game/ui/SUILoopScroll.h"
#include "support/EngineTest.h"

namespace pomble {
namespace {

class TestCell : public Component, public ISUIScrollItem<int> {
 public:
  void DisplayItem(const int& shown) override {
    row = shown;
    ++displays;
    if (const auto label = node().GetInChildren<Text>()) label->SetText(std::to_string(shown));
  }

  // Shared by all cells and kept from test to test, so a test that reads it sets it to 0 first.
  static inline int displays = 0;
  int row = -1;
};
POMBLE_COMPONENT(TestCell);

class LoopScrollTest : public EngineTest {
 protected:
  /// A view of 600 x 600 with cells of 100 x 100, showing the numbers below `rowCount`.
  void Make(int rowCount, std::string_view attributes = "") {
    constexpr auto kLayout =
        R"(<ScrollList size="600 600" {0}><TestCell name="cellPrefab" size="100 100"/></ScrollList>)";
    // Lets a test call Make repeatedly without the previous list staying on the canvas.
    if (list) list->node().Destroy();
    list = InstantiateText(Format(kLayout, attributes), canvas())->Get<SUILoopScroll>();
    Fill(rowCount);
  }

  void Fill(int rowCount) {
    list->SetData(Numbers(0, rowCount));
    list->UpdateAll();
    Frames(1);
  }

  void ScrollTo(float pos) {
    list->SetPos(pos);
    Frames(1);
  }

  static std::vector<int> Numbers(int first, int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
  }

  /// The rows whose cells' centres are in the view, in reading order.
  std::vector<int> RowsInView() const {
    std::map<std::pair<int, int>, int> byPlace;
    for (int i = 0; i < list->cellCount(); ++i) {
      const Vec2 centre = list->node().ToLocal(list->GetCellCenterPos(i));
      if (!list->GetCellRect(i)->isActive() || !list->node().rect().Contains(centre)) continue;
      // The map sorts by its key. Negating y, which points up, puts the top line first, and x then
      // orders the cells within a line; rounding keeps the cells of a line at one y.
      byPlace[{RoundToInt(-centre.y), RoundToInt(centre.x)}] = list->GetCellRect(i)->Get<TestCell>()->row;
    }
    std::vector<int> rows;
    for (const auto& [place, row] : byPlace) rows.push_back(row);
    return rows;
  }

  float contentHeight() const { return list->scrollView().content().size().y; }

  Ref<SUILoopScroll> list;
};

TEST_F(LoopScrollTest, TenThousandRowsPassInOrderThroughEightCells) {
  Make(10'000);
  // Six rows fill the view of 600, and two more cells are in reserve for scrolling.
  EXPECT_EQ(list->cellCount(), 8);
  for (int top = 0; top <= 9'994; top += 3) {
    ScrollTo(top * 100.0f);
    ASSERT_EQ(RowsInView(), Numbers(top, 6));
  }
  list->Move(0);
  // One past the last index: the list stops at its end, with rows 9994 to 9999 in view.
  list->Move(10'000);
  EXPECT_EQ(RowsInView(), Numbers(9'994, 6));

  // A finger takes it back from the end, and it coasts on.
  const Vec2 centre = CenterOf(list);
  Drag(centre, centre - Vec2{0, 250});
  Simulate(1);
  const std::vector<int> rows = RowsInView();
  ASSERT_FALSE(rows.empty());
  // The drag of 250 alone would bring it back two and a half rows, to about 9991; anything lower
  // comes from coasting.
  EXPECT_LT(rows.front(), 9'991);
  EXPECT_EQ(rows, Numbers(rows.front(), static_cast<int>(rows.size())));
}

TEST_F(LoopScrollTest, ScrollingBackAfterAJumpToTheEndShowsTheRightRows) {
  Make(20);
  list->Move(19);
  for (int top = 13; top >= 0; --top) {
    ScrollTo(top * 100.0f);
    ASSERT_EQ(RowsInView(), Numbers(top, 6));
  }
}

TEST_F(LoopScrollTest, OnlyCellsThatWrapAroundAreDisplayedAgain) {
  Make(100);
  TestCell::displays = 0;
  // At 90 a strip of row 0 still shows. At 110 it has left the view, so its one cell goes to the
  // other end and is displayed again.
  ScrollTo(90);
  EXPECT_EQ(TestCell::displays, 0);
  ScrollTo(110);
  EXPECT_EQ(TestCell::displays, 1);
}

TEST_F(LoopScrollTest, ContentLength) {
  // Ten rows make 10 * 100 + 9 * 10 + 2 * 20 = 1130. Without rows the formula gives -10 + 40 = 30,
  // but the length never falls below 1. An empty grid still counts one line, 100 + 40, and seven
  // rows in threes need three lines.
  const std::tuple<int, std::string_view, float> cases[] = {
      {10, R"(spacing="10" padding="20")", 1130},
      {0, R"(spacing="10" padding="20")", 30},
      {0, "", 1},
      {0, R"(gridCount="3" padding="20")", 140},
      {7, R"(gridCount="3")", 300},
  };
  for (const auto& [rows, attributes, length] : cases) {
    Make(rows, attributes);
    EXPECT_EQ(contentHeight(), length) << rows << " rows, " << attributes;
  }
}

TEST_F(LoopScrollTest, GridsAndHorizontalListsMoveByLines) {
  Make(60, R"(gridCount="3")");
  EXPECT_EQ(list->cellCount(), 24);
  // Row 7 is in the third line, which starts at row 6, so the view shows six lines of three from
  // there. The wait outlasts the animated move.
  list->Move(7, true, 0.5f);
  Simulate(0.6f);
  EXPECT_EQ(RowsInView(), Numbers(6, 18));

  Make(20, R"(horizontal="true" vertical="false")");
  list->Move(99);
  // Positions run negative in a horizontal list: 20 * 100 - 600 = 1400 is the furthest it goes.
  EXPECT_EQ(list->pos(), -1400);
  EXPECT_EQ(RowsInView(), Numbers(14, 6));
}

TEST_F(LoopScrollTest, AFingerScrollsItUnlessEverythingFits) {
  // Without inertia the position shows what the finger did and nothing else.
  Make(30, R"(cancelDragIfFits="true" inertia="false")");
  const Vec2 centre = CenterOf(list);
  Drag(centre, centre + Vec2{0, 250});
  EXPECT_GT(list->pos(), 150);

  // Four rows take 400 of the 600, so everything fits and the same drag must move nothing.
  Fill(4);
  list->Move(0);
  Drag(centre, centre + Vec2{0, 250});
  EXPECT_EQ(RowsInView(), Numbers(0, 4));
}

TEST_F(LoopScrollTest, AListWithoutAProperCellSaysSoAndStaysEmpty) {
  // The prefab is a bare node without a component that could display a row.
  list = InstantiateText(R"(<ScrollList><Node name="cellPrefab"/></ScrollList>)", canvas())->Get<SUILoopScroll>();
  Fill(5);
  ExpectErrors(1);
  EXPECT_EQ(list->cellCount(), 0);
}

}  // namespace
}  // namespace pomble
