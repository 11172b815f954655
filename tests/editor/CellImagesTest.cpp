// The grid painted through SGDrawCell, which copies each different cell from an image, gives
// the same pixels as every cell painted afresh: letters of every kind (descenders included),
// block, empty and selected cells, then after the letter colour and the cell size change.
#include <QImage>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "editor/uMain.h"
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
void ExpectSamePixels(QImage::Format format, const char* when) {
    SCOPED_TRACE(when);
    const QImage painted = GridAsPainted(format);
    const QImage afresh = GridPaintedAfresh(format);
    ASSERT_EQ(painted.size(), afresh.size());
    int differing = 0;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            if (painted.pixel(x, y) != afresh.pixel(x, y))
                ++differing;
    EXPECT_EQ(differing, 0);
    EXPECT_GT(fmMain->CachedCellImages(), 0);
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
