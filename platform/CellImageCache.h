#pragma once
// Rendered cell images for an owner-drawn grid. A grid repaint paints thousands of cells, but
// few different ones: a crossword has a few dozen letters in two or three looks. Each different
// cell is painted once into an image by the owner's own paint function, and every cell like it
// is then one copy of that image, with exactly the pixels the paint function gives on the canvas.
//
// The owner numbers its different cells (the key: everything, besides the setting below, that
// decides a cell's pixels). Its paint function must cover every pixel of the cell opaquely, set
// every painter state it uses except the font, and paint the same pixels relative to the cell
// wherever the cell lies at non-negative coordinates (cells elsewhere are painted directly). The images belong to one setting: cell size, canvas font, ink colour,
// and the target's pixel format; any change of it drops them all. Fonts sized in points are
// drawn directly: their pixels depend on the target's resolution.
//
// A cell is painted directly, as if there were no cache, whenever a copy could differ from that:
// the canvas is scaled or placed between device pixels, or the paint function leaves ink outside
// the cell (a descender below it, say) where nothing paints over it afterwards.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRgb>

#include <array>
#include <cstddef>
#include <vector>

class TCellImageCache {
public:
    explicit TCellImageCache(int keyCount);

    // Sides of a cell, as flags.
    enum TSide { Right = 1, Bottom = 2, Left = 4, Top = 8 };

    // Paints the cell `rect` of the canvas. paint(QPainter&, const QRect&) paints it directly;
    // reach(const QRect&) gives the rectangle that paint may touch for that cell, asked only
    // when a key is first met under the present setting. `paintedOver` names the sides beyond
    // which the owner paints over every pixel after this cell (its next neighbours): ink spilling
    // only there need not be copied. Keys outside [0, keyCount) are painted directly.
    template <class Paint, class Reach>
    void Draw(QPainter& canvas, const QRect& rect, int key, QRgb ink, int paintedOver, Paint&& paint, Reach&& reach) {
        TEntry* entry = Entry(canvas, rect, key, ink);
        if (entry && entry->kind == TKind::Unknown) {
            entry->kind = TKind::Direct;
            if (rect.adjusted(-Margin, -Margin, Margin, Margin).contains(reach(rect)))
                Render(*entry, canvas, rect, paint);
        }
        if (entry && entry->kind == TKind::Image && (entry->spills & ~paintedOver) == 0)
            canvas.drawImage(rect.topLeft(), entry->image);
        else
            paint(canvas, rect);
    }

    // Drops the key's image, so that its next cell is painted and rendered anew (the owner's
    // cell for that key changed). Keys outside [0, keyCount) are ignored.
    void Forget(int key);

    // Images rendered since the last change of setting (for tests).
    int ImageCount() const;

private:
    enum class TKind { Unknown, Image, Direct };
    struct TEntry {
        TKind kind = TKind::Unknown;
        QImage image;
        int spills = 0;  // sides past which the painting leaves ink
    };

    // The key's entry under the canvas's setting (dropping all entries when the setting
    // changed), or nullptr when the cell must be painted directly.
    TEntry* Entry(QPainter& canvas, const QRect& rect, int key, QRgb ink);

    // Pixels around the cell searched for ink that overhangs it.
    static constexpr int Margin = 4;

    // Paints the cell into images of the canvas's pixel format with the same font and the cell
    // at its own coordinates, once in a black surround and once in a white one. A side of the
    // surround that neither painting changed has no ink, whatever colour lies there.
    template <class Paint>
    void Render(TEntry& entry, QPainter& canvas, const QRect& rect, Paint& paint) {
        const QRect area = rect.adjusted(-Margin, -Margin, Margin, Margin);
        std::array<QImage, 2> images;
        for (std::size_t i = 0; i < images.size(); ++i) {
            images[i] = QImage(area.size(), format_);
            images[i].fill(Surrounds[i]);
            QPainter painter(&images[i]);
            painter.setFont(canvas.font());
            painter.translate(-area.left(), -area.top());
            paint(painter, rect);
        }
        entry.spills = Spills(images[0], Surrounds[0]) | Spills(images[1], Surrounds[1]);
        entry.image = images[0].copy(Margin, Margin, rect.width(), rect.height());
        entry.kind = TKind::Image;
    }
    static constexpr std::array<Qt::GlobalColor, 2> Surrounds{Qt::black, Qt::white};
    // The sides of the image's surround (Margin pixels around the cell) that differ from it; a
    // corner pixel counts for both its sides.
    static int Spills(const QImage& image, Qt::GlobalColor surround);

    std::vector<TEntry> entries_;
    // The setting the entries were rendered for.
    QSize size_;
    QFont font_;
    QRgb ink_ = 0;
    QImage::Format format_ = QImage::Format_Invalid;
};
