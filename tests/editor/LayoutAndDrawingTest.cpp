// The main window's layout fitting (window limits, square cells, letter height, scroll bars)
// and the cells as SGDrawCell paints them, seen in the pixels of the real grid.
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "editor/core/FormFit.h"
#include "editor/uMain.h"
#include "platform/FontCellHeight.h"
#include "platform/StringGrid.h"
#include "tests/editor/MainWindowTestSupport.h"

using namespace mainwindow_test;

namespace {

class Layout : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fmMain->isVisible())
            fmMain->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fmMain));
    }
    void TearDown() override {
        fmMain->resize(393, 324);
        QApplication::processEvents();
        mainwindow_test::ForgetChanges();
    }
};

void ResizeTo(int width, int height) {
    fmMain->resize(width, height);
    QApplication::processEvents();
}

// The limits count the window with its frame, as the desktop shows it.
void ResizeOuterTo(int width, int height) {
    const QSize frame = fmMain->frameGeometry().size() - fmMain->size();
    ResizeTo(width - frame.width(), height - frame.height());
}

void ExpectSquareCellsFitted() {
    const TStringGrid* sg = fmMain->SG;
    const int side = CellSide(sg->width(), sg->height(), sg->ColCount(), sg->RowCount());
    EXPECT_EQ(sg->DefaultColWidth(), side);
    EXPECT_EQ(sg->DefaultRowHeight(), side);
    ExpectLetterCellHeight(side * 7 / 8);
}

QColor Pixel(const QImage& image, const QPoint& at) { return image.pixelColor(at); }

}  // namespace

TEST_F(Layout, NarrowAndLowWindowsAreEnlargedToTheirLimits) {
    SetGrid({"···", "···"});
    struct Case {
        int width;
        int height;
        int fittedWidth;
        int fittedHeight;
    };
    const Case cases[] = {
        {240, 324, 200, 324},
        {260, 324, 260, 324},
        {393, 90, 393, 150},
        {249, 99, 200, 150},
    };
    for (const Case& c : cases) {
        ResizeOuterTo(c.width, c.height);
        EXPECT_EQ(fmMain->frameGeometry().width(), c.fittedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(fmMain->frameGeometry().height(), c.fittedHeight) << c.width << "x" << c.height;
        ExpectSquareCellsFitted();
    }
}

TEST_F(Layout, CellsStaySquareAsTheWindowChanges) {
    SetGrid({"···", "···", "···"});
    for (const QSize size : {QSize(393, 324), QSize(700, 324), QSize(300, 600), QSize(520, 480)}) {
        ResizeTo(size.width(), size.height());
        ExpectSquareCellsFitted();
        const int side = fmMain->SG->DefaultColWidth();
        EXPECT_GT(side, 20);
        // The whole crossword is in view, without scroll bars.
        EXPECT_LE(side * 3, fmMain->SG->width());
        EXPECT_LE(side * 3, fmMain->SG->height());
        EXPECT_FALSE(fmMain->SG->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(fmMain->SG->verticalScrollBar()->isVisible());
    }
}

TEST_F(Layout, LargeCrosswordsGetMinimumCellsAndScrollBars) {
    std::vector<std::string> rows(150, std::string());
    for (std::string& row : rows)
        for (int c = 0; c < 150; ++c)
            row += "·";
    SetGrid(rows);
    ResizeTo(393, 324);
    EXPECT_EQ(fmMain->SG->DefaultColWidth(), MinCellWidth);
    EXPECT_EQ(fmMain->SG->DefaultRowHeight(), MinCellWidth);
    ExpectLetterCellHeight(17);
    EXPECT_TRUE(fmMain->SG->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(fmMain->SG->verticalScrollBar()->isVisible());

    // The cursor moved to the far corner is scrolled into view.
    QTest::keyClick(fmMain->SG, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(fmMain->SG->Col(), 149);
    EXPECT_EQ(fmMain->SG->Row(), 149);
    EXPECT_TRUE(fmMain->SG->viewport()->rect().contains(fmMain->SG->CellRect(149, 149)));
    SetGrid({"·"});
}

TEST_F(Layout, CellsAreDrawnInTheirColoursWithEdgesAndLetters) {
    SetGrid({"·Ж· ", "····"});
    fmMain->SG->CanvasFont().setFamily(QStringLiteral("DejaVu Sans"));
    fmMain->SG->SetCanvasFontColor(0);  // black letters
    fmMain->SG->SetSelection({1, 0, 2, 0});  // the letter cell and a block cell
    const QImage image = fmMain->SG->viewport()->grab().toImage();
    const int side = fmMain->SG->DefaultColWidth();
    ASSERT_GE(side, 20);

    struct Case {
        int col;
        int row;
        QColor background;
        QColor edge;
    };
    const Case cases[] = {
        {0, 0, QColor(192, 192, 192), QColor(128, 128, 128)},  // block cell
        {1, 0, QColor(0, 255, 255), QColor(0, 0, 0)},          // selected letter cell
        {2, 0, QColor(0, 0, 128), QColor(128, 128, 128)},      // selected block cell
        {3, 0, QColor(255, 255, 255), QColor(0, 0, 0)},        // empty cell
    };
    for (const Case& c : cases) {
        const QRect cell = fmMain->SG->CellRect(c.col, c.row);
        EXPECT_EQ(Pixel(image, cell.topLeft() + QPoint(1, 1)), c.background) << c.col;
        EXPECT_EQ(Pixel(image, QPoint(cell.right(), cell.top())), c.edge) << c.col;
        EXPECT_EQ(Pixel(image, QPoint(cell.right(), cell.bottom())), c.edge) << c.col;
        EXPECT_EQ(Pixel(image, QPoint(cell.left(), cell.bottom())), c.edge) << c.col;
        // No line on the left or top side of a cell of its own.
        EXPECT_EQ(Pixel(image, QPoint(cell.left(), cell.top() + 2)), c.background) << c.col;
        EXPECT_EQ(Pixel(image, QPoint(cell.left() + 2, cell.top())), c.background) << c.col;
    }

    // The letter is drawn in the letter colour near the middle of its cell, and only there.
    auto darkPixels = [&image](const QRect& area) {
        int count = 0;
        for (int x = area.left(); x <= area.right(); ++x)
            for (int y = area.top(); y <= area.bottom(); ++y)
                if (image.pixelColor(x, y).lightness() < 60)
                    ++count;
        return count;
    };
    const QRect letterCell = fmMain->SG->CellRect(1, 0).adjusted(0, 0, -1, -1);
    const QRect middle = letterCell.adjusted(side / 4, side / 4, -side / 4, -side / 4);
    EXPECT_GT(darkPixels(middle), 3);
    EXPECT_EQ(darkPixels(fmMain->SG->CellRect(3, 0).adjusted(0, 0, -1, -1)), 0);

    // Without selection nothing is navy or aqua.
    fmMain->SG->SetSelection({-1, -1, -1, -1});
    const QImage none = fmMain->SG->viewport()->grab().toImage();
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 2; ++r) {
            const QColor bg = Pixel(none, fmMain->SG->CellRect(c, r).topLeft() + QPoint(1, 1));
            EXPECT_NE(bg, QColor(0, 0, 128));
            EXPECT_NE(bg, QColor(0, 255, 255));
        }
    // Beyond the last column the grid's silver shows.
    const QRect last = fmMain->SG->CellRect(3, 1);
    if (last.right() + 2 < none.width()) {
        EXPECT_EQ(Pixel(none, QPoint(last.right() + 2, last.center().y())), QColor(192, 192, 192));
    }
}

TEST_F(Layout, DrawCellPaintsExactlyTheRightAndBottomEdges) {
    SetGrid({"Ж"});
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::red);
    {
        QPainter canvas(&image);
        QFont letters = fmMain->SG->CanvasFont();
        SetFontCellHeight(letters, 17);  // as FormResize gives 20-pixel cells
        canvas.setFont(letters);
        fmMain->SGDrawCell(canvas, 0, 0, QRect(10, 10, 20, 20), false);
    }
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const QColor p = image.pixelColor(x, y);
            const bool inside = x >= 10 && x < 30 && y >= 10 && y < 30;
            if (!inside) {
                ASSERT_EQ(p, QColor(Qt::red)) << x << "," << y;  // nothing outside the cell
            } else if (x == 29 || y == 29) {
                ASSERT_EQ(p, QColor(Qt::black)) << x << "," << y;
            }
        }
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::white));
}

// At the smallest cells the letter's whole font cell fits: a descender ends above the cell's
// bottom edge and an accent below its top, with a white row to spare on each side.
TEST_F(Layout, LettersWithDescendersAndAccentsStayInsideTwentyPixelCells) {
    std::vector<std::string> rows(150, std::string());
    for (std::string& row : rows)
        for (int c = 0; c < 150; ++c)
            row += "·";
    const std::string letters = "ЩЦДЙЁ";
    rows[0] = letters + rows[0].substr(letters.size());
    SetGrid(rows);
    fmMain->SG->SetSelection({-1, -1, -1, -1});
    fmMain->SG->CanvasFont().setFamily(QStringLiteral("Times New Roman"));
    fmMain->SG->SetCanvasFontColor(0);
    ResizeTo(393, 324);
    ASSERT_EQ(fmMain->SG->DefaultRowHeight(), 20);
    const QImage image = fmMain->SG->viewport()->grab().toImage();

    auto inkInRow = [&image](const QRect& cell, int y) {
        int count = 0;
        for (int x = cell.left(); x < cell.right(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                ++count;
        return count;
    };
    const int count = static_cast<int>(W(letters).size());
    for (int col = 0; col < count; ++col) {
        SCOPED_TRACE(col);
        const QRect cell = fmMain->SG->CellRect(col, 0);  // 20 x 20, its edges at right and bottom
        int lowest = -1;
        int highest = -1;
        for (int y = cell.top(); y < cell.bottom(); ++y)
            if (inkInRow(cell, y) > 0) {
                highest = highest < 0 ? y : highest;
                lowest = y;
            }
        ASSERT_GE(highest, 0);
        EXPECT_LT(lowest, cell.bottom() - 1);  // a white row above the bottom edge
        EXPECT_GT(highest, cell.top());        // and one at the top
    }
    SetGrid({"·"});
}
