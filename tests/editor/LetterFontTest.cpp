// The letter font through the font dialog: OK, Cancel and Apply clicked with the mouse, only
// typeface and colour taken, the settings file written, the last choice shown again.
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "basics/ColorValue.h"
#include "editor/core/FormFit.h"
#include "editor/uMain.h"
#include "platform/FontDialog.h"
#include "platform/IniFile.h"
#include "platform/StringGrid.h"
#include "tests/editor/MainWindowTestSupport.h"

using namespace mainwindow_test;

namespace {

void Click(QWidget* dialog, const char* button) {
    auto* b = dialog->findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr) << button;
    QTest::mouseClick(b, Qt::LeftButton);
}

void ChooseInDialog(QWidget* dialog, const QString& family, int points, int styleRow) {
    dialog->findChild<QComboBox*>(QStringLiteral("family"))->setEditText(family);
    dialog->findChild<QComboBox*>(QStringLiteral("size"))->setEditText(QString::number(points));
    dialog->findChild<QListWidget*>(QStringLiteral("style"))->setCurrentRow(styleRow);
}

QString StoredName() { return TIniFile(QStringLiteral("Lexigrid.ini")).ReadString("font", "name", "?"); }
int StoredColor() { return TIniFile(QStringLiteral("Lexigrid.ini")).ReadInteger("font", "color", 1); }

// The letter font as it was before the test, put back after it.
class LetterFont : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = fmMain->SG->CanvasFont();
        savedColor_ = fmMain->SG->CanvasFontColor();
    }
    void TearDown() override {
        fmMain->SG->CanvasFont() = saved_;
        fmMain->SG->SetCanvasFontColor(savedColor_);
    }

private:
    QFont saved_;
    std::int32_t savedColor_ = 0;
};

}  // namespace

// One test, in order: the dialog's first showing starts at its own font, later showings at the
// last choice.
TEST_F(LetterFont, DialogStartsAtItsOwnFontAndApplyAndOkTakeTypefaceAndColourOnly) {
    fmMain->SG->CanvasFont().setFamily(QStringLiteral("Times New Roman"));
    fmMain->SG->SetCanvasFontColor(0x0000FF);
    const int letterHeight = LetterHeight(fmMain->SG->DefaultRowHeight());

    // OK without changes: "MS Sans Serif" in the window-text colour, stored.
    QString shownFamily;
    QString shownSize;
    WithModal([] { fmMain->mmFont->trigger(); },
              [&](QWidget* dialog) {
                  EXPECT_EQ(dialog, static_cast<QWidget*>(fmMain->FontDialog));
                  shownFamily = dialog->findChild<QComboBox*>(QStringLiteral("family"))->currentText();
                  shownSize = dialog->findChild<QComboBox*>(QStringLiteral("size"))->currentText();
                  Click(dialog, "ok");
              });
    EXPECT_EQ(shownFamily, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(shownSize, QStringLiteral("8"));
    EXPECT_EQ(fmMain->SG->CanvasFont().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(fmMain->SG->CanvasFontColor(), clWindowText);
    EXPECT_EQ(StoredName(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(StoredColor(), -2147483640);

    // Apply, then Cancel: the applied font stays; size and style are not taken.
    fmMain->SG->SetCanvasFontColor(0x0000FF);
    WithModal([] { fmMain->mmFontClick(); },
              [](QWidget* dialog) {
                  ChooseInDialog(dialog, QStringLiteral("DejaVu Serif"), 20, 2);  // bold
                  Click(dialog, "apply");
                  EXPECT_EQ(fmMain->SG->CanvasFont().family(), QStringLiteral("DejaVu Serif"));
                  EXPECT_EQ(StoredName(), QStringLiteral("DejaVu Serif"));
                  Click(dialog, "cancel");
              });
    EXPECT_EQ(fmMain->SG->CanvasFont().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(fmMain->SG->CanvasFontColor(), clWindowText);
    EXPECT_FALSE(fmMain->SG->CanvasFont().bold());
    ExpectLetterCellHeight(letterHeight);  // not the 20 points chosen

    // Cancel alone changes nothing; the dialog shows the last choice.
    fmMain->SG->CanvasFont().setFamily(QStringLiteral("Liberation Sans"));
    WithModal([] { fmMain->mmFontClick(); },
              [&](QWidget* dialog) {
                  shownFamily = dialog->findChild<QComboBox*>(QStringLiteral("family"))->currentText();
                  shownSize = dialog->findChild<QComboBox*>(QStringLiteral("size"))->currentText();
                  ChooseInDialog(dialog, QStringLiteral("Liberation Mono"), 12, 0);
                  Click(dialog, "cancel");
              });
    EXPECT_EQ(shownFamily, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(shownSize, QStringLiteral("20"));
    EXPECT_EQ(fmMain->SG->CanvasFont().family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(StoredName(), QStringLiteral("DejaVu Serif"));
}
