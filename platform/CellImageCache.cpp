/*
 * Decides whether a cell may be copied from a cached image and which entry holds that image. Each
 * Draw calls Entry first, which either refuses with nullptr or, after dropping entries of an
 * outdated setting, hands back the key's slot for Draw to fill or copy. Render creates its images
 * in format_, so Entry has to store the setting before any rendering, and Spills then judges the
 * finished paintings.
 */
#include "platform/CellImageCache.h"

#include <QColor>
#include <QPaintEngine>
#include <QTransform>

#include <cmath>

// A zero or negative count leaves no entries, so every key fails Entry's range check and its cell
// is painted directly.
TCellImageCache::TCellImageCache(int keyCount) : entries_(keyCount > 0 ? keyCount : 0) {}

void TCellImageCache::Forget(int key) {
    if (key >= 0 && static_cast<std::size_t>(key) < entries_.size())
        entries_[static_cast<std::size_t>(key)] = TEntry{};
}

int TCellImageCache::ImageCount() const {
    int count = 0;
    for (const TEntry& entry : entries_)
        if (entry.kind == TKind::Image)
            ++count;
    return count;
}

TCellImageCache::TEntry* TCellImageCache::Entry(QPainter& canvas, const QRect& rect, int key, QRgb ink) {
    if (key < 0 || key >= static_cast<int>(entries_.size()) || rect.isEmpty() || rect.left() < 0 || rect.top() < 0)
        return nullptr;
    // A copy is exact only pixel for pixel: the cell must map onto whole device pixels unscaled.
    const QTransform placement = canvas.deviceTransform();
    // A shift by 10 pixels passes; one by 10.5 fails, as floor gives 10.
    if (placement.type() > QTransform::TxTranslate || placement.dx() != std::floor(placement.dx()) ||
        placement.dy() != std::floor(placement.dy()))
        return nullptr;
    if (canvas.opacity() != 1.0 || canvas.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    // Glyphs are rasterised by the target's format (subpixel or grey antialiasing, say): the
    // image must have the same one.
    const QPaintEngine* engine = canvas.paintEngine();
    const QPaintDevice* target = engine ? engine->paintDevice() : nullptr;
    // The cast below is valid only for a QImage, so the device type is checked first.
    if (!target || target->devType() != QInternal::Image)
        return nullptr;
    const QImage::Format format = static_cast<const QImage*>(target)->format();
    if (canvas.font().pixelSize() <= 0)
        return nullptr;
    // The first cell to get here always differs, since size_ starts out invalid and rect is not
    // empty.
    if (rect.size() != size_ || ink != ink_ || format != format_ || canvas.font() != font_) {
        for (TEntry& entry : entries_)
            entry = TEntry{};
        size_ = rect.size();
        ink_ = ink;
        format_ = format;
    }
    // Equal already; this shares the painter's copy, which makes the next comparison cheap.
    font_ = canvas.font();
    return &entries_[static_cast<std::size_t>(key)];
}

int TCellImageCache::Spills(const QImage& image, Qt::GlobalColor surround) {
    const QRgb expected = QColor(surround).rgb();
    const int w = image.width();
    const int h = image.height();
    int sides = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int side = 0;
            if (x < Margin)
                side |= Left;
            if (x >= w - Margin)
                side |= Right;
            if (y < Margin)
                side |= Top;
            if (y >= h - Margin)
                side |= Bottom;
            // For a 20 by 20 cell the image is 28 by 28, and a changed pixel at (25, 2) adds Right
            // | Top, 1 + 8 = 9.
            if (side != 0 && image.pixel(x, y) != expected)
                sides |= side;
        }
    return sides;
}
