#pragma once
// Text on an owner-drawn canvas, measured and drawn the way QFontMetrics::horizontalAdvance and
// QPainter::drawText do it, but without laying the text out at every call. A grid repaint
// writes one character in each of thousands of cells; laying out and shaping that character
// anew for every cell costs far more than drawing it. Here each cp1251 character is laid out
// once per font: its advance, and its glyphs with their offsets from the baseline, are kept
// and drawn directly. Longer texts, and characters whose layout needs more than one run of
// glyphs (a fallback font, say), go through Qt's own calls, so every text gives the same
// pixels and widths as those calls would.
#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QPoint>
#include <QRgb>

#include <array>
#include <memory>
#include <string>

class QPainter;

class TCanvasText {
public:
    // QFontMetrics(font).horizontalAdvance(ToQt(text)), .ascent() and .height().
    int Width(const QFont& font, const std::string& text);
    int Ascent(const QFont& font) { return Glyphs(font).ascent; }
    int Height(const QFont& font) { return Glyphs(font).height; }
    // drawText(baseline, ToQt(text)) on the canvas, in its font and with its pen.
    void Draw(QPainter& canvas, const QPoint& baseline, const std::string& text);
    // As Draw in the colour given, but a character is copied from an image of its ink, made
    // once per font, colour and resolution, and blended over the canvas: several times cheaper
    // than drawing its glyphs, for the thousands of letters a grid repaint writes, and within a
    // level of Draw's pixels. Always the same pixels for the same character, colour and canvas.
    // The pen is left alone, except where the text is drawn after all (it is then the colour):
    // setting it for every letter would cost as much as blending the letter.
    void Blend(QPainter& canvas, const QPoint& baseline, const std::string& text, const QColor& color);

private:
    struct TGlyph {
        bool laidOut = false;
        int width = 0;
        bool oneRun = false;  // false: drawn by drawText
        QGlyphRun run;        // positions relative to the baseline's left end
        bool inkMade = false;  // for Blend: the run drawn on transparency, cut to its ink
        QImage ink;            // null for a character without ink
        QPoint inkOrigin;      // where the image's top-left corner lies from the baseline's left end
    };
    struct TFontGlyphs {
        QFont font;
        int ascent = 0;
        int height = 0;
        std::array<TGlyph, 256> glyphs;
        // What the ink images were drawn with; another colour or resolution draws them anew.
        QRgb inkColor = 0;
        int inkDpiX = 0;
        int inkDpiY = 0;
    };

    // The glyph's ink image in the colour, for the canvas's resolution and render hints.
    const TGlyph& InkOf(QPainter& canvas, TFontGlyphs& glyphs, char ch, const QColor& color);

    // The glyphs of the font; two fonts are kept (the grid's own and its painter's copy of it).
    TFontGlyphs& Glyphs(const QFont& font);
    TGlyph& Glyph(const QFont& font, char ch);

    std::array<std::unique_ptr<TFontGlyphs>, 2> fonts_;
};
