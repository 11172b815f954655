// The main window started on a damaged or hostile settings file: binary junk, a line of a
// megabyte, a typeface name of a megabyte, colours that are no 32-bit decimal number. The
// window starts with sane values, draws its letters, writes back a well-formed file that
// keeps the readable sections, and the next font applied is stored the same way.
#include <QStringDecoder>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "basics/ColorValue.h"
#include "editor/uMain.h"
#include "platform/IniFile.h"
#include "platform/StringGrid.h"
#include "tests/editor/MainWindowTestSupport.h"
#include "tests/support/ConfigHome.h"
#include "tests/support/TempDir.h"

using namespace mainwindow_test;

namespace {

// Well-formed: UTF-8 text without control characters other than line breaks.
bool IsWellFormed(const std::string& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(QByteArray::fromStdString(bytes));
    if (decoder.hasError() || !bytes.ends_with('\n'))
        return false;
    for (QChar c : text) {
        if (c.unicode() < 0x20 && c != u'\n')
            return false;
    }
    return true;
}

// Dark pixels in the middle of the cell holding a letter: the letter was drawn.
int LetterInk(TfmMain* window) {
    window->resize(400, 400);
    window->FormResize();
    TCrosswordEdit(window->Document()).Cells().SetCell(0, 0, "\xC6");  // Ж
    const QImage image = window->SG->viewport()->grab().toImage();
    const int side = window->SG->DefaultColWidth();
    const QRect middle = window->SG->CellRect(0, 0).adjusted(side / 4, side / 4, -side / 4, -side / 4);
    int count = 0;
    for (int x = middle.left(); x <= middle.right(); ++x)
        for (int y = middle.top(); y <= middle.bottom(); ++y)
            if (image.pixelColor(x, y).lightness() < 60)
                ++count;
    return count;
}

}  // namespace

TEST(HostileSettings, WindowStartsWithSaneValuesAndWritesAWellFormedFileKeepingOtherSections) {
    const std::string megabyte(1 << 20, 'A');
    const std::string longName(4000, 'Q');  // long, but within a settings line
    struct Case {
        const char* name;
        std::string settings;
        std::string family;
        std::int32_t color;
        std::string written;  // the file after the start
    };
    const Case cases[] = {
        {"binary junk ending in a megabyte line without a break",
         "[other]\nkey=value\n" + BinaryJunk(4096) + "\n" + megabyte, "Times New Roman", 0,
         "[other]\nkey=value\n\n[font]\nname=Times New Roman\ncolor=0\n"},
        {"a typeface name of a megabyte and a colour beyond 32 bits",
         "[other]\nkey=value\n[font]\nname=" + megabyte + "\ncolor=99999999999\n", "Times New Roman", 0,
         "[other]\nkey=value\n[font]\ncolor=0\nname=Times New Roman\n"},
        {"colour -1, a system colour reference", "[font]\nname=DejaVu Sans\ncolor=-1\n", "DejaVu Sans", -1,
         "[font]\nname=DejaVu Sans\ncolor=-1\n"},
        {"hexadecimal colour", "[font]\nname=DejaVu Sans\ncolor=0x00FF00\n", "DejaVu Sans", 0,
         "[font]\nname=DejaVu Sans\ncolor=0\n"},
        {"empty colour", "[font]\nname=DejaVu Sans\ncolor=\n", "DejaVu Sans", 0,
         "[font]\nname=DejaVu Sans\ncolor=0\n"},
        {"a long typeface name no font has", "[font]\nname=" + longName + "\ncolor=0\n", longName, 0,
         "[font]\nname=" + longName + "\ncolor=0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir config;
        const std::string file = config.file("Lexigrid.ini");
        WriteFileBytes(file, c.settings);
        StartedWindow window(config.path().string());
        EXPECT_EQ(window->SG->CanvasFont().family().toStdString(), c.family);
        EXPECT_EQ(window->SG->CanvasFontColor(), c.color);
        EXPECT_EQ(ReadFileBytes(file), c.written);
        EXPECT_GT(LetterInk(window.operator->()), 3);

        // The next font applied is stored in a well-formed file; other sections stay.
        window->FontDialogApply();
        const std::string applied = ReadFileBytes(file);
        EXPECT_TRUE(IsWellFormed(applied));
        const TIniFile settings(QString::fromStdString(file));
        EXPECT_EQ(settings.ReadString("font", "name", "?"), QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(settings.ReadInteger("font", "color", 1), clWindowText);
        if (c.written.starts_with("[other]")) {
            EXPECT_EQ(settings.ReadString("other", "key", "?"), QStringLiteral("value"));
        }
    }
}
