// The grid painted through SGDrawCell, which copies each different cell from an image, gives
// the same pixels as every cell painted afresh: letters of every kind (descenders included),
// block, empty and selected cells, then after the letter colour and the cell size change. With
// numbers shown, the frame of an edit that renumbers the grid repaints the renumbered cells
// alone, and the screen then shows what painting every cell afresh gives.
#include <QAction>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "basics/CellKinds.h"
#include "editor/uMain.h"
#include "editor/uMainPuzzle.h"
#include "platform/StringGrid.h"
#include "tests/editor/MainWindowTestSupport.h"

using namespace mainwindow_test;

namespace {

// The viewport as the grid paints it, and as a grid of cells each painted by PaintCell in the
// grid's order over its silver background.
QImage GridAsPainted(QImage::Format format) {
    QWidget* viewport = fmMain->SG->viewport();
    QImage image(viewport->size(), format);
    image.fill(Qt::red);
    viewport->render(&image);
    return image;
}

QImage GridPaintedAfresh(QImage::Format format) {
    TStringGrid* sg = fmMain->SG;
    QImage image(sg->viewport()->size(), format);
    image.fill(QColor(192, 192, 192));
    QPainter canvas(&image);
    canvas.setFont(sg->CanvasFont());
    for (int r = sg->TopRow(); r < sg->RowCount(); ++r)
        for (int c = sg->LeftCol(); c < sg->ColCount(); ++c) {
            const QRect rect = sg->CellRect(c, r);
            if (!rect.intersects(image.rect()))
                continue;
            canvas.save();
            fmMain->PaintCell(canvas, c, r, rect, sg->Cells().IsSelected(c, r));
            canvas.restore();
        }
    return image;
}

// One pixel format throughout a sequence, so that images kept from an earlier paint are used.
int DifferingPixels(const QImage& painted, const QImage& afresh) {
    EXPECT_EQ(painted.size(), afresh.size());
    int differing = 0;
    for (int y = 0; y < std::min(painted.height(), afresh.height()); ++y)
        for (int x = 0; x < std::min(painted.width(), afresh.width()); ++x)
            if (painted.pixel(x, y) != afresh.pixel(x, y))
                ++differing;
    return differing;
}

void ExpectSamePixels(QImage::Format format, const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(DifferingPixels(GridAsPainted(format), GridPaintedAfresh(format)), 0);
    EXPECT_GT(fmMain->CachedCellImages(), 0);
}

// The viewport as the screen shows it: what the frames so far left in the window's backing
// store, without painting anything anew.
QImage GridOnScreen() {
    QWidget* viewport = fmMain->SG->viewport();
    const QPoint at = viewport->mapTo(fmMain, QPoint(0, 0));
    return fmMain->screen()
        ->grabWindow(fmMain->winId(), at.x(), at.y(), viewport->width(), viewport->height())
        .toImage();
}

// Shows the main window at 700 x 600 over 18 x 18 cells: letters of every width with a block
// in every fifth cell along diagonal bands, an empty cell and a selection. With numbers shown
// about a third of the cells are numbered, and a block put in the first row renumbers them all.
bool ShowBandedGrid() {
    if (!fmMain->isVisible())
        fmMain->show();
    if (!QTest::qWaitForWindowExposed(fmMain))
        return false;
    mainwindow_test::EditCells([](TGridCells& cells) {
        cells.SetColCount(18);
        cells.SetRowCount(18);
        for (int c = 0; c < cells.ColCount(); ++c)
            for (int r = 0; r < cells.RowCount(); ++r)
                cells.SetCell(c, r, (c + 2 * r) % 5 == 0 ? BlockCell : std::string(1, static_cast<char>(0xC0 + (c * 7 + r) % 32)));
        cells.SetCell(4, 4, EmptyCell);
        cells.SetSelection({6, 8, 9, 10});
    });
    fmMain->resize(700, 600);
    QApplication::processEvents();
    return true;
}

}  // namespace

TEST(CellImages, GridCopiedFromCellImagesEqualsEveryCellPaintedAfresh) {
    if (!fmMain->isVisible())
        fmMain->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fmMain));
    // Every cp1251 character once, 16 to a row, with a selected block in the middle.
    TStringGrid* sg = fmMain->SG;
    mainwindow_test::EditCells([](TGridCells& cells) {
        cells.SetColCount(16);
        cells.SetRowCount(16);
        for (int code = 0; code < 256; ++code)
            cells.SetCell(code % 16, code / 16, std::string(1, static_cast<char>(code)));
        cells.SetCell(3, 3, "\xB7");
        cells.SetCell(12, 15, "\xB7");
        cells.SetCell(15, 15, "\xD6");  // Ц, its descender in the last row and column
        cells.SetSelection({4, 10, 9, 13});
    });
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        SCOPED_TRACE(format);
        fmMain->resize(700, 600);
        QApplication::processEvents();
        ExpectSamePixels(format, "first paint");
        ExpectSamePixels(format, "second paint, from the images");

        sg->SetCanvasFontColor(0x0000FF);
        sg->Repaint();
        ExpectSamePixels(format, "red letters");

        fmMain->resize(520, 470);
        QApplication::processEvents();
        ExpectSamePixels(format, "smaller cells");
        sg->SetCanvasFontColor(0);
    }
    fmMain->resize(393, 324);
    QApplication::processEvents();
    mainwindow_test::ForgetChanges();
}

TEST(CellImages, RenumberingFrameRepaintsTheRenumberedCellsAsIfPaintedAfresh) {
    ASSERT_TRUE(ShowBandedGrid());
    if (!fmMain->Feature<TClueCommands>().mmNumbers->isChecked())
        fmMain->Feature<TClueCommands>().mmNumbers->trigger();
    QApplication::processEvents();
    TStringGrid* sg = fmMain->SG;
    const QImage before = GridOnScreen();
    ASSERT_FALSE(before.isNull());
    EXPECT_EQ(DifferingPixels(before, GridPaintedAfresh(before.format())), 0);

    int painted = 0;
    const auto draw = sg->OnDrawCell;
    sg->OnDrawCell = [&](QPainter& canvas, int col, int row, const QRect& rect, bool selected) {
        ++painted;
        draw(canvas, col, row, rect, selected);
    };
    for (const std::string& corner : {BlockCell, std::string("\xC0")}) {
        SCOPED_TRACE(corner);
        painted = 0;
        mainwindow_test::SetCell(1, 0, corner);
        QApplication::processEvents();
        const QImage after = GridOnScreen();
        EXPECT_EQ(DifferingPixels(after, GridPaintedAfresh(after.format())), 0);
        // The renumbered cells and no others: more than the edited cell, fewer than all.
        EXPECT_GT(painted, 20);
        EXPECT_LT(painted, sg->ColCount() * sg->RowCount() / 2);
    }
    sg->OnDrawCell = draw;
    fmMain->Feature<TClueCommands>().mmNumbers->trigger();
    fmMain->resize(393, 324);
    QApplication::processEvents();
    mainwindow_test::ForgetChanges();
}

// A repaint of scattered cells is copied from the grid's sheet into the image being painted:
// into that image's own pixels only, where the painter places them, and only inside the
// region. An image that shares its pixels with a copy, or one painted at an offset, gets the
// same cells, and the copy is left as it was.
TEST(CellImages, AScatteredRepaintWritesTheRegionAloneWhereverTheImageIsPainted) {
    ASSERT_TRUE(ShowBandedGrid());
    TStringGrid* sg = fmMain->SG;
    QRegion scattered;
    for (int r = 0; r < 12; ++r)
        for (int c = r % 3; c < 12; c += 3)
            scattered += sg->CellRect(c, r);
    ASSERT_GT(scattered.rectCount(), 16);
    const QImage afresh = GridPaintedAfresh(QImage::Format_RGB32);
    QWidget* viewport = sg->viewport();

    const auto expectRegionAlone = [&](const QImage& image, QPoint offset, const char* what) {
        SCOPED_TRACE(what);
        int wrong = 0;
        for (int y = 0; y < viewport->height(); ++y)
            for (int x = 0; x < viewport->width(); ++x) {
                const QRgb expected = scattered.contains(QPoint(x, y)) ? afresh.pixel(x, y) : QColor(Qt::red).rgb();
                wrong += image.pixel(x + offset.x(), y + offset.y()) != expected;
            }
        EXPECT_EQ(wrong, 0);
    };
    QImage own(viewport->size(), QImage::Format_RGB32);
    own.fill(Qt::red);
    viewport->render(&own, QPoint(), scattered);
    expectRegionAlone(own, QPoint(), "its own image");

    QImage shared(viewport->size(), QImage::Format_RGB32);
    shared.fill(Qt::red);
    const QImage copy = shared;
    viewport->render(&shared, QPoint(), scattered);
    expectRegionAlone(shared, QPoint(), "an image sharing its pixels");
    QImage allRed(viewport->size(), QImage::Format_RGB32);
    allRed.fill(Qt::red);
    EXPECT_EQ(DifferingPixels(copy, allRed), 0) << "the copy";

    const QPoint offset(7, 5);
    QImage larger(viewport->size() + QSize(20, 20), QImage::Format_RGB32);
    larger.fill(Qt::red);
    viewport->render(&larger, offset, scattered);
    expectRegionAlone(larger, offset, "an image painted at an offset");
    mainwindow_test::ForgetChanges();
}
