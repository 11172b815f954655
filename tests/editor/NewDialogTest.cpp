// The New crossword dialog, driven by typing into its fields and pressing its keys and panels.
#define QTEST_QPA_MOUSE_HANDLING
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <string>

#include "editor/uMain.h"
#include "editor/uNew.h"
#include "platform/PanelButton.h"
#include "platform/StatusBar.h"
#include "platform/StringGrid.h"
#include "platform/UpDown.h"
#include "tests/editor/MainWindowTestSupport.h"
#include "tests/support/ModalScript.h"
#include "tests/support/TempDir.h"

using namespace modal_script;
using mainwindow_test::RowText;
using mainwindow_test::SetGrid;
using mainwindow_test::Doc;
using mainwindow_test::MakeModified;
using mainwindow_test::SaveAt;

namespace {

// The refused text goes in for %1 through arg(), so an empty field gives a message with two quotes
// side by side.
const QString NotInteger = QStringLiteral("'%1' is not a valid integer value");

// Where Composed saves its crossword.
QString ComposedFile() {
    // The directory is made on the first call and lives until the process ends, so Composed and
    // ExpectComposedUntouched name the same path in every test that uses them.
    static const TempDir dir;
    return QString::fromStdString(dir.file("composed.crf"));
}

// A titled crossword, saved, that New would replace.
void Composed() {
    SetGrid({"АБ", "ВГ"});
    // A selected cell gives New something to clear; ExpectUntitledBlockGrid later looks for a
    // selection of -1 on all sides.
    fmMain->SG->SetSelection({1, 1, 1, 1});
    // Once saved, the crossword can be replaced without the save prompt, so tests that start from
    // Composed have no step answering one.
    SaveAt(ComposedFile());
}

// Replaces the field's text by key presses, so the field's own limits apply as they do for a user:
// "1234" ends as "123". The selected text is deleted separately because an empty text types
// nothing, and the old value would otherwise stay in the "10" x "" case.
void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Types width and height, then presses Enter in the height field.
Step Fill(const QString& width, const QString& height) {
    // The step runs only after Fill has returned, when the dialog is up, so the lambda keeps
    // copies of both texts rather than references.
    return {"New dialog: " + width.toStdString() + " x " + height.toStdString(), Is(fmNew), [width, height](QWidget*) {
                Type(fmNew->Edit1, width);
                Type(fmNew->Edit2, height);
                QTest::keyClick(fmNew->Edit2, Qt::Key_Return);
            }};
}

// True when the grid has exactly this size and every cell holds the block mark. The size is
// compared first, so the loops ask only for cells that exist.
bool IsBlockGrid(int cols, int rows) {
    if (fmMain->SG->ColCount() != cols || fmMain->SG->RowCount() != rows)
        return false;
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
            if (fmMain->SG->Cell(c, r) != "\xB7")
                return false;
    return true;
}

// Checks the whole state New leaves behind, not just the cells: no file to save to silently,
// nothing modified, an empty status panel, the untitled name in the document and the title, and no
// selection. On a size mismatch the actual size is printed.
void ExpectUntitledBlockGrid(int cols, int rows) {
    EXPECT_TRUE(IsBlockGrid(cols, rows)) << fmMain->SG->ColCount() << " x " << fmMain->SG->RowCount();
    EXPECT_FALSE(Doc().SavesWithoutAsking());
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(fmMain->StatusBar->PanelText(1), QString());
    EXPECT_EQ(fmMain->FileName(), UntitledName);
    EXPECT_EQ(fmMain->windowTitle(), QStringLiteral("Lexigrid - БезИмени.crf"));
    EXPECT_EQ(fmMain->SG->Selection(), (TGridRect{-1, -1, -1, -1}));
}

// Looks at both the letters and the file name, so a New that reset just one of them would still be
// noticed.
void ExpectComposedUntouched() {
    EXPECT_EQ(RowText(0), "АБ");
    EXPECT_EQ(RowText(1), "ВГ");
    EXPECT_EQ(fmMain->FileName(), ComposedFile());
}

TEST(NewDialog, ControlsAndStartValues) {
    EXPECT_EQ(fmNew->windowTitle(), QStringLiteral("Новый кроссворд"));
    EXPECT_EQ(fmNew->size(), QSize(240, 126));  // the size fields, and the kind below them
    EXPECT_TRUE(fmNew->KindCrossword->isChecked());
    // Three characters are enough for 150 and for "-12", but they also let 151 through, so the
    // length limit does not replace the range check tested below.
    EXPECT_EQ(fmNew->Edit1->maxLength(), 3);
    EXPECT_EQ(fmNew->Edit2->maxLength(), 3);
    EXPECT_EQ(fmNew->PanelOK->caption(), QStringLiteral("OK"));
    EXPECT_TRUE(fmNew->PanelOK->font().bold());
    EXPECT_EQ(fmNew->PanelCancel->caption(), QStringLiteral("Отмена"));
    EXPECT_EQ(fmNew->PanelHelp->caption(), QStringLiteral("Помощь"));
    EXPECT_TRUE(fmNew->PanelHelp->isEnabled());
}

TEST(NewDialog, OkWithTheStartValuesGivesTenByTenUntitledBlocks) {
    Composed();
    // The values are set here because fmNew is one window shared by the tests and keeps the text
    // of its last use.
    fmNew->Edit1->setText(QStringLiteral("10"));
    fmNew->Edit2->setText(QStringLiteral("10"));
    RunAnswering([] { fmMain->mmNewClick(); }, {{"New dialog: OK panel", Is(fmNew), [](QWidget*) {
                                            QTest::mouseClick(fmNew->PanelOK, Qt::LeftButton);
                                        }}});
    EXPECT_FALSE(fmNew->isVisible());
    ExpectUntitledBlockGrid(10, 10);
}

// Sizes below 1 are raised to 1, so "-12" x "3" gives 1 x 3, while sizes above 150 are refused
// with a message. Text that is no whole number is refused too, and the width is judged first: "1
// 2" x "x" complains about "1 2" only.
TEST(NewDialog, SizesAcceptedAndRefused) {
    struct Case {
        const char* width;
        const char* height;
        // This field also picks the branch below: cols and rows are compared only when it is
        // empty.
        QString message;  // empty: accepted
        int cols = 0;
        int rows = 0;
    };
    const Case cases[] = {
        {"150", "150", {}, 150, 150},
        {"0", "5", {}, 1, 5},
        {"-12", "3", {}, 1, 3},
        {"7", "-1", {}, 7, 1},
        {"151", "10", TooLargeMessage},
        {"10", "151", TooLargeMessage},
        {"abc", "10", NotInteger.arg(QStringLiteral("abc"))},
        {"10", "", NotInteger.arg(QString())},
        {"1 2", "x", NotInteger.arg(QStringLiteral("1 2"))},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(std::string(tc.width) + " x " + tc.height);
        // Every case starts from the saved crossword again, since an accepted size has replaced it
        // with an untitled one.
        Composed();
        const QString width = QString::fromUtf8(tc.width);
        const QString height = QString::fromUtf8(tc.height);
        std::vector<Step> steps = {Fill(width, height)};
        QString keptWidth, keptHeight;
        // A refusal adds two windows to the script, the message and then the same dialog again. An
        // accepted size needs only the Fill step.
        if (!tc.message.isEmpty()) {
            steps.push_back(Message(tc.message));
            // The dialog is still open with what was typed; leave it.
            steps.push_back({"New dialog still open", Is(fmNew), [&](QWidget*) {
                                 // The texts are read while the dialog is still open, before
                                 // Cancel. Capturing by reference works because RunAnswering plays
                                 // the steps within this iteration.
                                 keptWidth = fmNew->Edit1->text();
                                 keptHeight = fmNew->Edit2->text();
                                 QTest::mouseClick(fmNew->PanelCancel, Qt::LeftButton);
                             }});
        }
        RunAnswering([] { fmMain->mmNewClick(); }, steps);
        EXPECT_FALSE(fmNew->isVisible());
        if (tc.message.isEmpty()) {
            ExpectUntitledBlockGrid(tc.cols, tc.rows);
        } else {
            EXPECT_EQ(keptWidth, width);
            EXPECT_EQ(keptHeight, height);
            ExpectComposedUntouched();
        }
    }
}

// The save prompt comes after the sizes are entered, so Fill is the first step of every case. New
// goes ahead after "Нет", or after "Да" with a completed save; a cancelled Save As counts as a
// refusal and keeps the modified crossword.
TEST(NewDialog, SavePromptAnswers) {
    TempDir dir;
    struct Case {
        const char* name;
        std::vector<Step> prompt;
        bool created;
    };
    // Answer takes the number of the button: 1 is "Да", 2 is "Нет", 3 is "Отмена", and 0 closes
    // the prompt without choosing. "Да" leads on to a file dialog, which needs a step of its own.
    const Case cases[] = {
        {"Отмена", {Answer(3)}, false},
        {"closed", {Answer(0)}, false},
        {"Нет", {Answer(2)}, true},
        {"Да, Save As cancelled", {Answer(1), CancelFileDialog()}, false},
        {"Да, saved", {Answer(1), TypeFileName(QString::fromStdString(dir.path().string()), QStringLiteral("kept"))}, true},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        // Set anew for each case, because a case that creates a crossword leaves an unmodified 4 x
        // 2 grid, which would raise no prompt.
        SetGrid({"АБ", "ВГ"});
        MakeModified();
        std::vector<Step> steps = {Fill(QStringLiteral("4"), QStringLiteral("2"))};
        steps.insert(steps.end(), tc.prompt.begin(), tc.prompt.end());
        RunAnswering([] { fmMain->mmNewClick(); }, steps);
        EXPECT_FALSE(fmNew->isVisible());  // closes on every answer
        if (tc.created) {
            ExpectUntitledBlockGrid(4, 2);
        } else {
            EXPECT_EQ(RowText(0), "АБ");
            EXPECT_TRUE(Doc().IsModified());
        }
    }
    // Only "kept" was typed, so this also shows that saving adds the extension.
    EXPECT_TRUE(std::filesystem::exists(dir.file("kept.crf")));
}

TEST(NewDialog, EscapeLeavesEverythingAndTheFieldsKeepTheirText) {
    Composed();
    RunAnswering([] { fmMain->mmNewClick(); }, {{"New dialog: type, then Escape", Is(fmNew), [](QWidget*) {
                                            Type(fmNew->Edit1, QStringLiteral("7"));
                                            Type(fmNew->Edit2, QStringLiteral("1234"));  // 3 characters at most
                                            QTest::keyClick(fmNew->Edit2, Qt::Key_Escape);
                                        }}});
    ExpectComposedUntouched();
    EXPECT_EQ(fmNew->Edit1->text(), QStringLiteral("7"));
    EXPECT_EQ(fmNew->Edit2->text(), QStringLiteral("123"));

    // The second use starts from the kept values and behaves like the first.
    RunAnswering([] { fmMain->mmNewClick(); }, {{"New dialog: Enter in the width field", Is(fmNew), [](QWidget*) {
                                            // Only the height is typed; the width 7 is left from
                                            // the cancelled use, which gives 7 x 2. Enter is
                                            // pressed in the width field this time, so both fields
                                            // are seen to confirm the dialog.
                                            Type(fmNew->Edit2, QStringLiteral("2"));
                                            QTest::keyClick(fmNew->Edit1, Qt::Key_Enter);
                                        }}});
    ExpectUntitledBlockGrid(7, 2);
}

// Up and Down keys step the width only, while the height is stepped by its arrow buttons. A step
// first brings the typed value into 1 to 150 and then moves: "-12" becomes 1, and Up makes it 2.
TEST(NewDialog, UpDownStepsWithinOneToOneHundredFifty) {
    struct Case {
        const char* name;
        QLineEdit* edit;
        const char* start;
        std::function<void()> act;
        const char* expected;
    };
    QLineEdit* width = fmNew->Edit1;
    QLineEdit* height = fmNew->Edit2;
    const Case cases[] = {
        {"Up key in the width field", width, "10", [=] { QTest::keyClick(width, Qt::Key_Up); }, "11"},
        {"Down key stops at 1", width, "1", [=] { QTest::keyClick(width, Qt::Key_Down); }, "1"},
        {"Up key stops at 150", width, "150", [=] { QTest::keyClick(width, Qt::Key_Up); }, "150"},
        {"typed value out of range is clamped first", width, "-12", [=] { QTest::keyClick(width, Qt::Key_Up); }, "2"},
        {"height field ignores the arrow keys", height, "10", [=] { QTest::keyClick(height, Qt::Key_Up); }, "10"},
        {"height arrow button steps", height, "10",
         [=] { QTest::mouseClick(fmNew->UpDown2->UpButton(), Qt::LeftButton); }, "11"},
        {"height arrow down from 1 stays", height, "1",
         [=] { QTest::mouseClick(fmNew->UpDown2->DownButton(), Qt::LeftButton); }, "1"},
    };
    // Shown directly rather than through the New command, since no crossword is made here and no
    // modal loop is needed.
    fmNew->show();
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        Type(tc.edit, QString::fromUtf8(tc.start));
        tc.act();
        EXPECT_EQ(tc.edit->text(), QString::fromUtf8(tc.expected));
    }
    // Text that is no number: the step starts from the last position.
    Type(width, QStringLiteral("20"));
    QTest::keyClick(width, Qt::Key_Up);
    Type(width, QStringLiteral("abc"));
    QTest::keyClick(width, Qt::Key_Up);
    EXPECT_EQ(width->text(), QStringLiteral("22"));
    // The window is shared, so it is closed again for the tests that follow.
    fmNew->hide();
}

}  // namespace
