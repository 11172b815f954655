#include "platform/CanvasText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <utility>

#include "platform/Text.h"

TCanvasText::TFontGlyphs& TCanvasText::Glyphs(const QFont& font) {
    if (fonts_[0] && fonts_[0]->font == font)
        return *fonts_[0];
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
