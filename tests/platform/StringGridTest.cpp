// The string grid stand-in on its own, driven by real key and mouse events: cursor movement
// bounded by the grid, range selection, consumable key-down then cp1251 key-press, mouse
// mapping, owner drawing of the exposed cells only, scroll bars, the context menu, and
// showing the cells of its source as they change.
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "basics/KeyCodes.h"
#include "platform/StringGrid.h"

namespace {

// The cells a grid shows, kept by the test as the editor keeps its document.
class OwnCells : public TGridSource {
public:
    // Six columns by four rows, so the last cell is (5, 3).
    TGridCells cells{6, 4};
    const TGridCells& Cells() const override { return cells; }
    // The grid moves its cursor and selection through these calls, so they land in cells, where a
    // test can also look at them directly.
    void MoveCurrent(int col, int row, bool extend) override { cells.MoveCurrent(col, row, extend); }
    void SetSelection(const TGridRect& rect) override { cells.SetSelection(rect); }
};

class Grid : public ::testing::Test {
protected:
    void SetUp() override {
        grid = std::make_unique<TStringGrid>(source);
        // The cells take 6 x 20 = 120 by 4 x 20 = 80 pixels, so all of them fit and no scroll bar
        // is needed until a test adds more.
        grid->resize(200, 150);
        grid->SetDefaultColWidth(20);
        grid->SetDefaultRowHeight(20);
        grid->OnDrawCell = [this](QPainter&, int col, int row, const QRect&, bool selected) {
            drawn.push_back({col, row});
            if (selected)
                selectedDrawn.insert({col, row});
        };
        grid->show();
        // A fatal failure in SetUp keeps the test body from running on a grid that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
        grid->setFocus();
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(grid.get(), key, mods); }
    // In viewport coordinates, so mouse events using it go to the viewport and not to the grid
    // itself.
    QPoint Centre(int col, int row) const { return grid->CellRect(col, row).center(); }
    void Paint() {
        drawn.clear();
        selectedDrawn.clear();
        // Unlike update(), repaint() paints before it returns, so both records are complete when
        // the caller reads them.
        grid->viewport()->repaint();
    }

    // Changes the source's cells as an owner does, then tells the grid.
    template <class Change>
    void Edit(Change&& change) {
        // The order matters: the grid is told once the cells are in their new state, and one call
        // covers several changes.
        change(source.cells);
        grid->CellsChanged();
    }

    // Declared ahead of the grid built on it. Members are destroyed in reverse order, so the grid
    // goes first.
    OwnCells source;
    std::unique_ptr<TStringGrid> grid;
    // A list, so a cell painted twice is found twice and the order counts.
    std::vector<std::pair<int, int>> drawn;
    std::set<std::pair<int, int>> selectedDrawn;
};

}  // namespace

TEST_F(Grid, ArrowsPagesHomeAndEndStayInsideTheGrid) {
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int col;
        int row;
    };
    // Each step starts from where the one before ended. Steps at an edge, such as Left at (0, 0)
    // or Right at (5, 1), must change nothing; PageDown from row 1 stops at the last row, 3.
    const Step steps[] = {
        {Qt::Key_Left, Qt::NoModifier, 0, 0},  {Qt::Key_Up, Qt::NoModifier, 0, 0},
        {Qt::Key_Right, Qt::NoModifier, 1, 0}, {Qt::Key_Down, Qt::NoModifier, 1, 1},
        {Qt::Key_End, Qt::NoModifier, 5, 1},   {Qt::Key_Right, Qt::NoModifier, 5, 1},
        {Qt::Key_Home, Qt::NoModifier, 0, 1},  {Qt::Key_PageDown, Qt::NoModifier, 0, 3},
        {Qt::Key_Down, Qt::NoModifier, 0, 3},  {Qt::Key_PageUp, Qt::NoModifier, 0, 0},
        {Qt::Key_End, Qt::ControlModifier, 5, 3}, {Qt::Key_Home, Qt::ControlModifier, 0, 0},
    };
    for (const Step& s : steps) {
        Key(s.key, s.mods);
        EXPECT_EQ(grid->Col(), s.col) << s.key;
        EXPECT_EQ(grid->Row(), s.row) << s.key;
        EXPECT_EQ(grid->Selection(), (TGridRect{s.col, s.row, s.col, s.row})) << s.key;
    }
}

TEST_F(Grid, ShiftArrowsAndMouseDragWidenTheSelectionAndAClickCollapsesIt) {
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    // The corners are inclusive: columns 0 to 1 and rows 0 to 2, the six cells expected below.
    EXPECT_EQ(grid->Selection(), (TGridRect{0, 0, 1, 2}));
    Paint();
    EXPECT_EQ(selectedDrawn, (std::set<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}));

    // Without Shift the move starts from the cursor at (1, 2), not from the anchor, and leaves one
    // cell selected.
    Key(Qt::Key_Left);
    EXPECT_EQ(grid->Selection(), (TGridRect{0, 2, 0, 2}));

    QWidget* area = grid->viewport();
    QTest::mousePress(area, Qt::LeftButton, {}, Centre(4, 3));
    for (const QPoint to : {Centre(3, 2), Centre(2, 1)}) {
        // Names the left button as held and no button as the cause, which is how Qt reports a
        // drag.
        QMouseEvent move(QEvent::MouseMove, to, area->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(area, &move);
    }
    QTest::mouseRelease(area, Qt::LeftButton, {}, Centre(2, 1));
    // The drag ran up and to the left, yet the rectangle is kept in order, with the cursor at its
    // top left corner.
    EXPECT_EQ(grid->Selection(), (TGridRect{2, 1, 4, 3}));
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(grid->Row(), 1);

    // Extending from the cursor (2, 1) instead of the anchor would give {2, 0, 5, 1}.
    QTest::mouseClick(area, Qt::LeftButton, Qt::ShiftModifier, Centre(5, 0));
    EXPECT_EQ(grid->Selection(), (TGridRect{4, 0, 5, 3}));  // anchor stays (4, 3)
    QTest::mouseClick(area, Qt::LeftButton, {}, Centre(1, 1));
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 1, 1}));
    QTest::mouseClick(area, Qt::RightButton, {}, Centre(3, 3));
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 1, 1}));  // the right button selects nothing
}

TEST_F(Grid, NoSelectionHighlightsNothingUntilAnArrowComesBack) {
    // Four times -1 stands for no selection; all 24 cells are still painted.
    grid->SetSelection({-1, -1, -1, -1});
    Paint();
    EXPECT_EQ(drawn.size(), 24u);
    EXPECT_TRUE(selectedDrawn.empty());
    // The first arrow lands on (0, 0), not on (1, 0).
    Key(Qt::Key_Right);
    EXPECT_EQ(grid->Selection(), (TGridRect{0, 0, 0, 0}));

    grid->SetSelection({-1, -1, -1, -1});
    // Shift has no anchor to extend from here, so the result is a single cell without a corner
    // left at -1.
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(grid->Selection(), (TGridRect{0, 0, 0, 0}));
}

TEST_F(Grid, KeyDownCanConsumeTheKeyAndKeyPressGetsTheCp1251Byte) {
    std::vector<int> downs;
    std::vector<char> presses;
    grid->OnKeyDown = [&downs](int& key, Qt::KeyboardModifiers) {
        downs.push_back(key);
        // The key comes by reference, and setting it to None keeps the grid from acting on it. The
        // code was logged before that, so Down still shows in the list.
        if (key == vk::Down)
            key = vk::None;
    };
    grid->OnKeyPress = [&presses](char& key) { presses.push_back(key); };

    Key(Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 0);  // consumed
    Key(Qt::Key_Right);
    EXPECT_EQ(grid->Col(), 1);
    QTest::sendKeyEvent(QTest::Click, grid.get(), static_cast<Qt::Key>(0x0419), QStringLiteral("й"), {});
    QTest::sendKeyEvent(QTest::Click, grid.get(), Qt::Key_Q, QStringLiteral("Q"), Qt::ShiftModifier);
    // F is the sixth letter, so with Control the press handler receives the byte 6 instead of the
    // text f.
    QTest::sendKeyEvent(QTest::Click, grid.get(), Qt::Key_F, QStringLiteral("f"), Qt::ControlModifier);
    // This character does not exist in Windows-1251, so a key-down is reported but no key-press.
    QTest::sendKeyEvent(QTest::Click, grid.get(), static_cast<Qt::Key>(0x4E2D), QStringLiteral("中"), {});
    Key(Qt::Key_Escape);
    Key(Qt::Key_Insert);

    EXPECT_EQ(presses, (std::vector<char>{'\xE9', 'Q', '\x06', '\x1B'}));
    // Shift and Control have entries of their own because QTest presses the modifier before the
    // letter. Both keys outside the Latin letters report 255.
    const std::vector<int> expectedDowns{vk::Down, vk::Right, 255, vk::Shift, vk::LetterA + 16,
                                         vk::Control, vk::LetterA + 5, 255, vk::Escape, vk::Insert};
    EXPECT_EQ(downs, expectedDowns);
}

TEST_F(Grid, MouseToCellGivesMinusOneOutsideTheCells) {
    struct Case {
        QPoint at;
        int col;
        int row;
    };
    // A cell owns its first pixel but not the one where the next begins: x 19 is column 0 and x 20
    // column 1. One coordinate outside is enough to make both results -1, as at (120, 10), where
    // the row alone would be 0.
    const Case cases[] = {
        {{0, 0}, 0, 0}, {{19, 19}, 0, 0}, {{20, 0}, 1, 0}, {{119, 79}, 5, 3},
        {{120, 10}, -1, -1}, {{10, 80}, -1, -1}, {{-1, 5}, -1, -1},
    };
    for (const Case& c : cases) {
        // Neither a cell of this grid nor -1, so an output left unset is noticed.
        int col = 7;
        int row = 7;
        grid->MouseToCell(c.at, col, row);
        EXPECT_EQ(col, c.col) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(row, c.row) << c.at.x() << "," << c.at.y();
    }
    std::vector<QPoint> moves;
    grid->OnMouseMove = [&moves](const QPoint& pos) { moves.push_back(pos); };
    QTest::mouseMove(grid->viewport(), QPoint(45, 25));
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back(), QPoint(45, 25));
}

TEST_F(Grid, ShowsTheSourcesCellsAsTheyChange) {
    Edit([](TGridCells& cells) { cells.SetCell(1, 1, "x"); });
    grid->SetSelection({0, 0, 3, 3});
    EXPECT_EQ(source.cells.Selection(), (TGridRect{0, 0, 3, 3})) << "a selection is the source's";
    // Counts below one are raised to one, as are the -5 rows further down.
    Edit([](TGridCells& cells) { cells.SetColCount(0); });
    EXPECT_EQ(grid->ColCount(), 1);
    Edit([](TGridCells& cells) {
        cells.SetColCount(3);
        cells.SetRowCount(-5);
    });
    EXPECT_EQ(grid->RowCount(), 1);
    Edit([](TGridCells& cells) { cells.SetRowCount(2); });
    EXPECT_EQ(grid->Cell(1, 1), "");  // dropped while the grid was smaller
    Edit([](TGridCells& cells) {
        // Set while the grid has 3 columns and 2 rows; adding rows afterwards must keep it.
        cells.SetCell(2, 1, "y");
        cells.SetRowCount(5);
    });
    EXPECT_EQ(grid->Cell(2, 1), "y");
    // The selection of 4 by 4 cells was lost in the shrinking and does not return when the grid
    // grows.
    EXPECT_EQ(grid->Selection(), (TGridRect{0, 0, 0, 0}));
}

TEST_F(Grid, OnlyTheExposedCellsArePainted) {
    // Showing the grid has already painted every cell. Paint() is no help here, as it repaints the
    // whole viewport.
    drawn.clear();
    grid->viewport()->repaint(grid->CellRect(2, 1));
    EXPECT_EQ(drawn, (std::vector<std::pair<int, int>>{{2, 1}}));
}

TEST_F(Grid, ScrollBarsAppearWhenTheCellsDoNotFitAndFollowTheCursor) {
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
    Edit([](TGridCells& cells) {
        // 30 cells of 20 pixels make 600 each way, well beyond the 200 x 150 widget.
        cells.SetColCount(30);
        cells.SetRowCount(30);
    });
    QApplication::processEvents();
    EXPECT_TRUE(grid->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(grid->verticalScrollBar()->isVisible());
    Key(Qt::Key_End, Qt::ControlModifier);
    // The whole rectangle has to be inside, so a last cell cut off by the edge or a scroll bar
    // would fail.
    EXPECT_TRUE(grid->viewport()->rect().contains(grid->CellRect(29, 29)));
    int col = -1;
    int row = -1;
    // Mapping back must take the scrolled position into account, or the same pixel would name a
    // cell near the start.
    grid->MouseToCell(grid->CellRect(29, 29).center(), col, row);
    EXPECT_EQ(col, 29);
    EXPECT_EQ(row, 29);
    Key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(grid->LeftCol(), 0);
    EXPECT_EQ(grid->TopRow(), 0);
}

TEST_F(Grid, DoubleClickAndContextMenu) {
    int doubleClicks = 0;
    grid->OnDblClick = [&doubleClicks] { ++doubleClicks; };
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, Centre(3, 2));
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(grid->Selection(), (TGridRect{3, 2, 3, 2}));

    QMenu menu;
    menu.addAction(QStringLiteral("item"));
    grid->SetPopupMenu(&menu);
    QContextMenuEvent event(QContextMenuEvent::Mouse, Centre(1, 1), grid->viewport()->mapToGlobal(Centre(1, 1)));
    // The call has to return with the menu still open, so the grid must not wait for a choice.
    QApplication::sendEvent(grid->viewport(), &event);
    EXPECT_TRUE(menu.isVisible());
    menu.hide();
}
