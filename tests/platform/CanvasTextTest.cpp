// Canvas text: widths, ascent, height and drawn pixels equal to Qt's own horizontalAdvance and drawText for
// every cp1251 character and for longer texts, in several fonts and sizes, also when fonts
// alternate (the laid-out characters are kept per font); blended text within a level of drawn text.
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/CanvasText.h"
#include "platform/Text.h"

namespace {

QFont PixelFont(const QString& family, int pixels, bool bold = false) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The fonts a grid meets: the default typeface at the smallest and a large letter height, a
// typeface that may be missing (fallback), and a bold one.
std::vector<QFont> Fonts() {
    return {PixelFont("Times New Roman", 17), PixelFont("Times New Roman", 28), PixelFont("DejaVu Sans", 17),
            PixelFont("No Such Typeface", 20), PixelFont("DejaVu Serif", 23, true)};
}

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (int code = 0; code < 256; ++code)
        texts.push_back(std::string(1, static_cast<char>(code)));
    texts.push_back("");
    texts.push_back("\xCA\xCE\xD2");  // КОТ
    texts.push_back("Ab");
    return texts;
}

// Each text in a cell of its own, baseline at an odd offset so that rounding would show.
template <class DrawText>
QImage Render(const QFont& font, DrawText draw) {
    const std::vector<std::string> texts = Texts();
    constexpr int kCell = 48;
    QImage image(16 * kCell, (static_cast<int>(texts.size()) / 16 + 1) * kCell, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(QColor(20, 40, 200));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const QPoint baseline(static_cast<int>(i % 16) * kCell + 7, static_cast<int>(i / 16) * kCell + 31);
        draw(p, baseline, texts[i]);
    }
    return image;
}

}  // namespace

TEST(CanvasText, WidthsAndPixelsEqualQtsOwnForEveryCharacterAndFont) {
    TCanvasText canvasText;
    for (const QFont& font : Fonts()) {
        SCOPED_TRACE(font.toString().toStdString());
        const QImage expected = Render(font, [](QPainter& p, const QPoint& at, const std::string& text) {
            p.drawText(at, ToQt(text));
        });
        // Twice: the first pass lays the characters out, the second draws what was kept.
        for (int pass = 0; pass < 2; ++pass) {
            const QImage drawn = Render(font, [&](QPainter& p, const QPoint& at, const std::string& text) {
                canvasText.Draw(p, at, text);
            });
            EXPECT_TRUE(drawn == expected) << "pass " << pass;
        }
        const QFontMetrics metrics(font);
        EXPECT_EQ(canvasText.Ascent(font), metrics.ascent());
        EXPECT_EQ(canvasText.Height(font), metrics.height());
        for (const std::string& text : Texts())
            ASSERT_EQ(canvasText.Width(font, text), metrics.horizontalAdvance(ToQt(text)))
                << "text of " << text.size() << " bytes, first " << (text.empty() ? -1 : static_cast<unsigned char>(text[0]));
    }
}

TEST(CanvasText, AlternatingFontsGiveEachFontsOwnWidths) {
    TCanvasText canvasText;
    const QFont small = PixelFont("DejaVu Sans", 12);
    const QFont large = PixelFont("DejaVu Sans", 40);
    const QFont third = PixelFont("DejaVu Serif", 26);
    const std::string letter = "\xD8";  // Ш
    const std::vector<QFont> order = {small, large, small, third, large, small, third};
    for (const QFont& font : order) {
        EXPECT_EQ(canvasText.Width(font, letter), QFontMetrics(font).horizontalAdvance(ToQt(letter)));
        EXPECT_EQ(canvasText.Ascent(font), QFontMetrics(font).ascent());
    }
    EXPECT_LT(canvasText.Width(small, letter), canvasText.Width(large, letter));
}

// Blend copies each character from an image of its ink drawn once: the pixels drawText gives
// in the colour handed to Blend, within one level per channel, whatever the canvas's pen.
TEST(CanvasText, BlendedTextIsDrawnTextInTheColourGiven) {
    TCanvasText canvasText;
    const QColor ink(20, 40, 200);  // the pen Render draws with
    for (const QFont& font : Fonts()) {
        SCOPED_TRACE(font.toString().toStdString());
        const QImage expected = Render(font, [](QPainter& p, const QPoint& at, const std::string& text) {
            p.drawText(at, ToQt(text));
        });
        const QImage blended = Render(font, [&](QPainter& p, const QPoint& at, const std::string& text) {
            p.setPen(Qt::green);
            canvasText.Blend(p, at, text, ink);
        });
        ASSERT_EQ(blended.size(), expected.size());
        int worst = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x) {
                const QRgb a = blended.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        EXPECT_LE(worst, 1);
    }
}
