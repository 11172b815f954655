// Cell image cache: cells copied from the cache have exactly the pixels their paint function
// gives on the canvas, on opaque and alpha targets; each different cell is painted once per
// setting and again after any change of it; ink spilling outside a cell is kept unless the
// owner paints over that side afterwards; scaled canvases and unknown keys are painted directly.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/CellImageCache.h"

namespace {

constexpr QRgb Ink = 0xFF102030;

QFont LetterFont(int pixels) {
    QFont font("DejaVu Serif");
    font.setPixelSize(pixels);
    return font;
}

// A cell like the grid's: opaque background by key, an edge, and a centred character.
struct TLetterCell {
    int calls = 0;
    void operator()(QPainter& p, const QRect& rect, int key) {
        ++calls;
        p.fillRect(rect, key % 2 ? QColor(0, 255, 255) : QColor(Qt::white));
        p.fillRect(rect.right(), rect.top(), 1, rect.height(), Qt::black);
        p.setPen(QColor::fromRgba(Ink));
        const QChar letter(0x0410 + key / 2);  // А, Б, В, ...
        p.drawText(rect, Qt::AlignCenter, QString(letter));
    }
};

// Paints a row-major grid of cells, through the cache or directly, onto an image.
QImage PaintGrid(QImage::Format format, TCellImageCache* cache, TLetterCell& cell, int side, int cols, int rows) {
    QImage image(cols * side + 7, rows * side + 5, format);
    image.fill(QColor(192, 192, 192));
    QPainter p(&image);
    p.setFont(LetterFont(side * 7 / 8));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const QRect rect(c * side, r * side, side, side);
            const int key = (c * 7 + r * 3) % 64;
            auto paint = [&](QPainter& painter, const QRect& at) { cell(painter, at, key); };
            // As a grid paints: the right and lower neighbours come later.
            const int paintedOver = (c + 1 < cols ? TCellImageCache::Right : 0) | (r + 1 < rows ? TCellImageCache::Bottom : 0);
            const auto reach = [](const QRect& at) { return at.adjusted(-2, -2, 2, 2); };
            if (cache)
                cache->Draw(p, rect, key, Ink, paintedOver, paint, reach);
            else
                paint(p, rect);
        }
    return image;
}

}  // namespace

TEST(CellImageCache, CopiesEqualDirectPaintingAndEachCellIsPaintedOncePerSetting) {
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
        for (const int side : {20, 33}) {
            SCOPED_TRACE(std::to_string(format) + " side " + std::to_string(side));
            TCellImageCache cache(64);
            TLetterCell uncached;
            TLetterCell cached;
            const QImage expected = PaintGrid(format, nullptr, uncached, side, 12, 10);
            const QImage first = PaintGrid(format, &cache, cached, side, 12, 10);
            EXPECT_EQ(first, expected);
            // 64 keys over 120 cells: each key painted into its two surrounds once; beyond that
            // only cells of the last row or column whose letter spills out are painted directly.
            EXPECT_EQ(cache.ImageCount(), 64);
            const int painted = cached.calls - 2 * 64;
            EXPECT_GE(painted, 0);
            EXPECT_LE(painted, 12 + 10 - 1);
            const QImage again = PaintGrid(format, &cache, cached, side, 12, 10);
            EXPECT_EQ(again, expected);
            EXPECT_EQ(cached.calls, 2 * 64 + 2 * painted);
        }
}

TEST(CellImageCache, AnyChangeOfSettingPaintsTheCellsAnew) {
    TCellImageCache cache(4);
    int calls = 0;
    const auto paint = [&calls](QPainter& p, const QRect& rect) {
        ++calls;
        p.fillRect(rect, Qt::white);
        p.drawText(rect, Qt::AlignCenter, "A");
    };
    const auto reach = [](const QRect& rect) { return rect; };
    struct Case {
        const char* change;
        QImage::Format format;
        QSize size;
        int pixels;
        QRgb ink;
    };
    const std::vector<Case> cases = {
        {"start", QImage::Format_RGB32, {20, 20}, 17, Ink},
        {"cell size", QImage::Format_RGB32, {24, 24}, 17, Ink},
        {"font", QImage::Format_RGB32, {24, 24}, 21, Ink},
        {"ink", QImage::Format_RGB32, {24, 24}, 21, 0xFFFF0000},
        {"pixel format", QImage::Format_ARGB32_Premultiplied, {24, 24}, 21, 0xFFFF0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        QImage image(64, 64, c.format);
        QPainter p(&image);
        p.setFont(LetterFont(c.pixels));
        const int before = calls;
        for (int i = 0; i < 3; ++i)
            cache.Draw(p, QRect(QPoint(i * c.size.width(), 0), c.size), 1, c.ink, 0, paint, reach);
        EXPECT_EQ(calls - before, 2);
        EXPECT_EQ(cache.ImageCount(), 1);
    }
}

TEST(CellImageCache, InkOutsideTheCellIsKeptUnlessThatSideIsPaintedOverLater) {
    using S = TCellImageCache;
    struct Case {
        const char* spill;
        QPoint dot;  // relative to the cell's top-left corner; the cell is 10 by 10
        int side;
    };
    const std::vector<Case> cases = {
        {"right", {11, 4}, S::Right},
        {"bottom", {4, 10}, S::Bottom},
        {"left", {-1, 4}, S::Left},
        {"top", {4, -2}, S::Top},
        {"corner", {10, 10}, S::Right | S::Bottom},
    };
    for (const Case& c : cases)
        for (const int paintedOver : {0, c.side, S::Right | S::Bottom | S::Left | S::Top, ~c.side & 15}) {
            SCOPED_TRACE(std::string(c.spill) + " painted over " + std::to_string(paintedOver));
            TCellImageCache cache(1);
            int calls = 0;
            const auto paint = [&](QPainter& p, const QRect& rect) {
                ++calls;
                p.fillRect(rect, Qt::white);
                p.fillRect(QRect(rect.topLeft() + c.dot, QSize(1, 1)), Qt::red);
            };
            const auto reach = [&](const QRect& rect) { return rect.united(QRect(rect.topLeft() + c.dot, QSize(1, 1))); };
            QImage image(40, 20, QImage::Format_RGB32);
            image.fill(Qt::black);
            {
                QPainter p(&image);
                p.setFont(LetterFont(9));
                cache.Draw(p, QRect(5, 5, 10, 10), 0, Ink, paintedOver, paint, reach);
                cache.Draw(p, QRect(25, 5, 10, 10), 0, Ink, paintedOver, paint, reach);
            }
            const bool copied = (c.side & ~paintedOver) == 0;
            for (const int left : {5, 25}) {
                const QPoint dot = QPoint(left, 5) + c.dot;
                EXPECT_EQ(image.pixelColor(dot), copied ? QColor(Qt::black) : QColor(Qt::red)) << left;
                EXPECT_EQ(image.pixelColor(left + 2, 7), QColor(Qt::white));
            }
            // Two paintings into the surrounds, plus one per cell drawn directly.
            EXPECT_EQ(calls, copied ? 2 : 4);
        }
}

TEST(CellImageCache, ScaledCanvasesPointSizedFontsAndUnknownKeysArePaintedDirectly) {
    TCellImageCache cache(2);
    int calls = 0;
    const auto paint = [&calls](QPainter& p, const QRect& rect) {
        ++calls;
        p.fillRect(rect, Qt::white);
    };
    const auto reach = [](const QRect& rect) { return rect; };
    QImage image(100, 100, QImage::Format_RGB32);
    QPainter p(&image);
    p.setFont(LetterFont(12));
    for (const int key : {-1, 2})
        cache.Draw(p, QRect(0, 0, 10, 10), key, Ink, 0, paint, reach);
    EXPECT_EQ(calls, 2);
    // Cells at negative coordinates, and canvases between device pixels or scaled.
    cache.Draw(p, QRect(-3, 0, 10, 10), 0, Ink, 0, paint, reach);
    EXPECT_EQ(calls, 3);
    p.save();
    p.translate(0.5, 0);
    cache.Draw(p, QRect(0, 0, 10, 10), 0, Ink, 0, paint, reach);
    p.restore();
    p.save();
    p.scale(2, 2);
    cache.Draw(p, QRect(0, 0, 10, 10), 0, Ink, 0, paint, reach);
    p.restore();
    QFont points("DejaVu Serif");
    points.setPointSize(10);
    p.setFont(points);
    cache.Draw(p, QRect(0, 0, 10, 10), 0, Ink, 0, paint, reach);
    EXPECT_EQ(calls, 6);
    EXPECT_EQ(cache.ImageCount(), 0);
}
