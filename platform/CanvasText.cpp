#include "platform/CanvasText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>

#include <utility>

#include "platform/Text.h"

TCanvasText::TFontGlyphs& TCanvasText::Glyphs(const QFont& font) {
    // A copy of the kept font is found without comparing every attribute; an equal font
    // becomes the kept one, so that its copies are found so next time.
    if (fonts_[0] && fonts_[0]->font.isCopyOf(font))
        return *fonts_[0];
    if (fonts_[0] && fonts_[0]->font == font) {
        fonts_[0]->font = font;
        return *fonts_[0];
    }
    // The other font becomes the first: the two in use alternate at most once per call.
    std::swap(fonts_[0], fonts_[1]);
    if (!fonts_[0] || !(fonts_[0]->font == font)) {
        fonts_[0] = std::make_unique<TFontGlyphs>();
        fonts_[0]->font = font;
        const QFontMetrics metrics(font);
        fonts_[0]->ascent = metrics.ascent();
        fonts_[0]->height = metrics.height();
    }
    return *fonts_[0];
}

TCanvasText::TGlyph& TCanvasText::Glyph(const QFont& font, char ch) {
    TGlyph& glyph = Glyphs(font).glyphs[static_cast<unsigned char>(ch)];
    if (glyph.laidOut)
        return glyph;
    const QString text = ToQt(std::string(1, ch));
    glyph.width = QFontMetrics(font).horizontalAdvance(text);
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // A line shows the soft hyphen (and other format characters) that drawText leaves out.
    glyph.oneRun = line.isValid() && runs.size() == 1 && text.size() == 1 && text[0].category() != QChar::Other_Format;
    if (glyph.oneRun) {
        // The layout puts the baseline at the line's ascent; drawText puts it at the point
        // given, so the offsets are taken from the baseline.
        glyph.run = runs.first();
        QList<QPointF> positions = glyph.run.positions();
        for (QPointF& p : positions)
            p.ry() -= line.ascent();
        glyph.run.setPositions(positions);
    }
    glyph.laidOut = true;
    return glyph;
}

int TCanvasText::Width(const QFont& font, const std::string& text) {
    if (text.size() == 1)
        return Glyph(font, text[0]).width;
    return QFontMetrics(font).horizontalAdvance(ToQt(text));
}

namespace {

// The smallest rectangle holding every pixel of the image that is not fully transparent.
QRect InkedRect(const QImage& image) {
    int left = image.width();
    int right = -1;
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

const TCanvasText::TGlyph& TCanvasText::InkOf(QPainter& canvas, TFontGlyphs& glyphs, char ch, const QColor& color) {
    const QRgb rgba = color.rgba();
    const QPaintDevice* device = canvas.device();
    const int dpiX = device ? device->logicalDpiX() : 0;
    const int dpiY = device ? device->logicalDpiY() : 0;
    if (glyphs.inkColor != rgba || glyphs.inkDpiX != dpiX || glyphs.inkDpiY != dpiY) {
        for (TGlyph& glyph : glyphs.glyphs) {
            glyph.inkMade = false;
            glyph.ink = QImage();
        }
        glyphs.inkColor = rgba;
        glyphs.inkDpiX = dpiX;
        glyphs.inkDpiY = dpiY;
    }
    TGlyph& glyph = glyphs.glyphs[static_cast<unsigned char>(ch)];
    if (glyph.inkMade || !glyph.oneRun)
        return glyph;
    // The run's own bounding rectangle is the layout's, not the baseline's: the glyphs' outlines
    // are taken instead. Antialiasing and hinting may reach a pixel or two past them.
    QRectF outline;
    const QRawFont rawFont = glyph.run.rawFont();
    const QList<quint32> indexes = glyph.run.glyphIndexes();
    const QList<QPointF> positions = glyph.run.positions();
    for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i)
        outline = outline.united(rawFont.boundingRect(indexes[i]).translated(positions[i]));
    const QRect bounds = outline.toAlignedRect().adjusted(-2, -2, 2, 2);
    QImage ink(bounds.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    constexpr double kInchInMeters = 0.0254;
    ink.setDotsPerMeterX(qRound(dpiX / kInchInMeters));
    ink.setDotsPerMeterY(qRound(dpiY / kInchInMeters));
    ink.fill(Qt::transparent);
    {
        QPainter painter(&ink);
        painter.setRenderHints(canvas.renderHints());
        painter.setPen(color);
        painter.drawGlyphRun(QPointF(-bounds.left(), -bounds.top()), glyph.run);
    }
    // Blending costs by the pixel, transparent ones too: the image keeps only the inked ones.
    const QRect inked = InkedRect(ink);
    glyph.ink = inked.isEmpty() ? QImage() : ink.copy(inked);
    glyph.inkOrigin = bounds.topLeft() + inked.topLeft();
    glyph.inkMade = true;
    return glyph;
}

void TCanvasText::Blend(QPainter& canvas, const QPoint& baseline, const std::string& text, const QColor& color) {
    if (text.size() == 1) {
        // Laid out first; the canvas's font is then the first of the two kept.
        Glyph(canvas.font(), text[0]);
        const TGlyph& glyph = InkOf(canvas, *fonts_[0], text[0], color);
        if (glyph.oneRun) {
            if (!glyph.ink.isNull())  // a space has no ink
                canvas.drawImage(baseline + glyph.inkOrigin, glyph.ink);
            return;
        }
    }
    canvas.setPen(color);
    Draw(canvas, baseline, text);
}

void TCanvasText::Draw(QPainter& canvas, const QPoint& baseline, const std::string& text) {
    if (text.size() == 1) {
        const TGlyph& glyph = Glyph(canvas.font(), text[0]);
        if (glyph.oneRun) {
            canvas.drawGlyphRun(baseline, glyph.run);
            return;
        }
    }
    canvas.drawText(baseline, ToQt(text));
}
