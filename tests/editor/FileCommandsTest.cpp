// Open, Save and Save As of the main window, driven through the real file dialogs and the
// real message box with key events.
#include <QFileDialog>
#include <QFileSystemModel>
#include <QComboBox>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "editor/uMain.h"
#include "editor/uMainFiles.h"
#include "editor/uMainPuzzle.h"
#include "platform/StatusBar.h"
#include "platform/StringGrid.h"
#include "puzzle/UnreadTail.h"
#include "tests/editor/MainWindowTestSupport.h"
#include "tests/support/ModalScript.h"
#include "tests/support/FaultHelpers.h"
#include "tests/support/TempDir.h"

using namespace modal_script;
using mainwindow_test::Press;
using mainwindow_test::RowText;
using mainwindow_test::SetGrid;
using mainwindow_test::Doc;
using mainwindow_test::SetCell;
using mainwindow_test::MakeModified;

namespace {

// Two overloads, because the temporary folder gives its own path as a filesystem path and the
// files in it as strings.
QString Q(const std::string& path) { return QString::fromStdString(path); }
QString Q(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// Writes four bytes, low byte first: 151 becomes 97 00 00 00 and -5 becomes FB FF FF FF. Going
// through the unsigned type makes the shifts well defined for negative counts.
std::string Int32(int v) {
    const auto u = static_cast<std::uint32_t>(v);
    return {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF), static_cast<char>((u >> 16) & 0xFF),
            static_cast<char>((u >> 24) & 0xFF)};
}

// The bytes of a crossword file: the magic, the column count, the row count, then the cells column
// by column. The rows "АБ", "В " and "·Я" are therefore written as "АВ·Б Я". The counts are not
// checked against the cells, so tests can also build damaged files.
std::string Image(int cols, int rows, const std::string& cells) { return "Lexi!0" + Int32(cols) + Int32(rows) + cells; }

// The document as a fresh start leaves it: untitled, never saved, unchanged.
void Untitled(const std::vector<std::string>& rows) {
    SetGrid(rows);
}

std::string Caption() { return fmMain->windowTitle().toStdString(); }
// Panel 1 reads "Изменён" while there are unsaved changes and is empty otherwise.
std::string Indicator() { return fmMain->StatusBar->PanelText(1).toStdString(); }

TEST(SaveCommands, SaveOfAnUntitledCrosswordAsksForANameAndWritesTheImage) {
    TempDir dir;
    Untitled({"АБ", "В ", "·Я"});  // 2 columns by 3 rows
    MakeModified();
    RunAnswering([] { Press(Qt::Key_S, Qt::ControlModifier); },
        {TypeFileName(Q(dir.path()), QStringLiteral("puzzle"))});

    // A name typed without extension gets .crf, the extension the dialog's filter shows.
    const std::string file = dir.file("puzzle.crf");
    ASSERT_TRUE(std::filesystem::exists(file));
    // The first three bytes are the left column from top to bottom, the next three the right one.
    EXPECT_EQ(ReadFileBytes(file), Image(2, 3, W("АВ·Б Я")));
    EXPECT_TRUE(Doc().SavesWithoutAsking());
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Indicator(), "");
    EXPECT_EQ(fmMain->FileName(), Q(file));
    EXPECT_EQ(Caption(), "Lexigrid - puzzle.crf");

    // Doc().SavesWithoutAsking() now: Save writes there without a dialog (the script expects no window).
    SetCell(0, 0, W("Ю"));
    RunAnswering([] { Press(Qt::Key_S, Qt::ControlModifier); }, {});
    // Only the first cell differs from the image above, and the bytes come from the same file,
    // written without a new name being asked for.
    EXPECT_EQ(ReadFileBytes(file), Image(2, 3, W("ЮВ·Б Я")));
    EXPECT_FALSE(Doc().IsModified());
}

// The folder and name the save dialog offers when it comes up.
QString OfferedBySaveAs() {
    QString offered;
    // Opens the real dialog, notes what it offers and leaves with Escape, so asking has no effect
    // on any file or on the document.
    RunAnswering([] { fmMain->mmSaveAsClick(); },
        {{"save dialog", IsFileDialog, [&offered](QWidget* w) {
              auto* dialog = static_cast<QFileDialog*>(w);
              // The folder and the name are kept apart in the dialog and are joined here into the
              // path that the tests compare.
              offered = dialog->directory().filePath(dialog->findChild<QLineEdit*>("fileNameEdit")->text());
              QTest::keyClick(w, Qt::Key_Escape);
          }}});
    return offered;
}

TEST(SaveCommands, SaveAsReplacesAnExistingFileWithoutAQuestionAndRemembersTheName) {
    TempDir dir;
    const std::string file = dir.file("old.crf");
    // Longer than the 15 bytes of a one-cell crossword, so an old tail left behind by the save
    // would show in the comparison.
    WriteFileBytes(file, "an older crossword, much longer than the new one");
    Untitled({"Ы"});
    RunAnswering([] { fmMain->mmSaveAsClick(); }, {TypeFileName(Q(dir.path()), QStringLiteral("old.crf"))});
    EXPECT_EQ(ReadFileBytes(file), Image(1, 1, W("Ы")));
    EXPECT_EQ(fmMain->FileName(), Q(file));

    // The dialog comes back with the name last chosen in it.
    EXPECT_EQ(OfferedBySaveAs(), Q(file));
}

TEST(SaveCommands, SaveAsNeverStartsInAFolderThatCannotBeWritten) {
    TempDir dir;
    Untitled({"Ы"});
    // A successful save first, so that the dialog has a folder and a name to come back to; the
    // next check confirms that it does while the folder can still be written.
    RunAnswering([] { fmMain->mmSaveAsClick(); }, {TypeFileName(Q(dir.path()), QStringLiteral("kept.crf"))});
    ASSERT_EQ(OfferedBySaveAs(), Q(dir.file("kept.crf")));

    // Like the installed data folder a desktop launcher starts the program in.
    UnwritableFolder unwritable(dir.path().string());
    // Some accounts, such as root, can write in spite of the folder's rights; the test is then
    // skipped, as it could show nothing.
    if (!unwritable.ok())
        GTEST_SKIP() << "cannot make a folder unwritable here: " << unwritable.why();
    // The folder falls back to the home folder, but the name last chosen is kept.
    EXPECT_EQ(OfferedBySaveAs(), QDir(QDir::homePath()).filePath(QStringLiteral("kept.crf")));
}

TEST(SaveCommands, FailedSaveKeepsTheOldFileAndTheDocumentState) {
    TempDir dir;
    const std::string file = dir.file("a.crf");
    const std::string old = Image(1, 1, W("О"));
    WriteFileBytes(file, old);
    // Loading gives the document a file of its own, so the save below goes straight to it and its
    // failure is the one thing to answer.
    ASSERT_TRUE(fmMain->Feature<TFileCommands>().LoadCrossword(Q(file)));
    SetCell(0, 0, W("Н"));
    {
        // Lives only in this block: the folder has to be writable again for the directory that is
        // created further down.
        UnwritableFolder unwritable(dir.path().string());
        if (!unwritable.ok())
            GTEST_SKIP() << "cannot make a folder unwritable here: " << unwritable.why();
        RunAnswering([] { fmMain->mmSaveClick(); }, {Message(QStringLiteral("Ошибка записи"))});
        // The old bytes are still whole, so the failed save had not begun to overwrite the file.
        EXPECT_EQ(ReadFileBytes(file), old);
        // The document keeps its file and stays modified, so the same save can be tried again
        // later and nothing suggests that the changes were written.
        EXPECT_TRUE(Doc().SavesWithoutAsking());
        EXPECT_TRUE(Doc().IsModified());
        EXPECT_EQ(Indicator(), "Изменён");
    }
    // A folder standing where the file should be: refused the same way, the folder kept.
    std::filesystem::create_directory(dir.file("folder.crf"));
    // Starts as true, so the false checked below must come from the call.
    bool result = true;
    RunAnswering([&] { result = fmMain->Feature<TFileCommands>().SaveCrossword(Q(dir.file("folder.crf"))); }, {Message(QStringLiteral("Ошибка записи"))});
    EXPECT_FALSE(result);
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("folder.crf")));
    EXPECT_TRUE(Doc().IsModified());
}

// The members with defaults let a refused file leave out its rows, and a file that loads silently
// leave out its notice.
struct OpenCase {
    const char* name;
    std::string bytes;
    const char* message;                    // nullptr: loads
    std::vector<std::string> rows = {};     // the grid after loading (UTF-8)
    const char* notice = nullptr;           // what a loaded file tells, if anything
};

TEST(OpenCommand, CraftedFilesLoadOrAreRefusedThroughTheDialog) {
    const std::string zero(1, '\0');
    // A column count of zero or less is read as one column: 0 by 3 with "КОТ" gives three rows of
    // one letter, and -5 by 2 gives two. Bytes after the cells are accepted with a notice, while
    // 151 columns, 3 cells for 2 by 2, or another magic are refused.
    const OpenCase cases[] = {
        {"2 by 3", Image(2, 3, W("АВ·Б Я")), nullptr, {"АБ", "В ", "·Я"}},
        {"zero columns", Image(0, 3, W("КОТ")), nullptr, {"К", "О", "Т"}},
        {"negative columns", Image(-5, 2, W("ДА")), nullptr, {"Д", "А"}},
        {"trailing bytes", Image(1, 2, W("ЁЖ") + "more"), nullptr, {"Ё", "Ж"}, kUnreadTailKeptMessage},
        {"151 columns", Image(151, 1, std::string(151, 'a')), "Это не файл кроссворда или файл испорчен."},
        {"cells stop early", Image(2, 2, "abc"), "Это не файл кроссворда или файл испорчен."},
        {"wrong magic", "Lexi!1" + Int32(1) + Int32(1) + "a", "Это не файл кроссворда или файл испорчен."},
    };
    TempDir dir;
    for (const OpenCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        const std::string file = dir.file(std::string(tc.name) + ".crf");
        WriteFileBytes(file, tc.bytes);
        // A 2 by 2 grid of blocks equals none of the loaded grids, so it shows whether the old
        // crossword was replaced or kept.
        Untitled({"··", "··"});
        // Sets a current cell so that the last check can see the load clear it.
        fmMain->SG->SetSelection({1, 1, 1, 1});
        std::vector<Step> steps = {TypeFileName(Q(dir.path()), Q(std::filesystem::path(file).filename()))};
        // The message, a refusal or a notice, comes after the file dialog, so its step is added
        // second.
        if (tc.message || tc.notice)
            steps.push_back(Message(QString::fromUtf8(tc.message ? tc.message : tc.notice)));
        RunAnswering([] { Press(Qt::Key_O, Qt::ControlModifier); }, steps);
        // A refused file must leave the old grid, the missing file and the untitled name exactly
        // as they were; the checks after this block are for loaded files.
        if (tc.message) {
            EXPECT_EQ(RowText(0), "··");
            EXPECT_EQ(fmMain->SG->RowCount(), 2);
            EXPECT_FALSE(Doc().SavesWithoutAsking());
            EXPECT_EQ(fmMain->FileName(), UntitledName);
            continue;
        }
        for (std::size_t r = 0; r < tc.rows.size(); ++r)
            EXPECT_EQ(RowText(static_cast<int>(r)), tc.rows[r]);
        EXPECT_EQ(fmMain->SG->RowCount(), static_cast<int>(tc.rows.size()));
        EXPECT_TRUE(Doc().SavesWithoutAsking());
        EXPECT_FALSE(Doc().IsModified());
        EXPECT_EQ(fmMain->FileName(), Q(file));
        EXPECT_EQ(Caption(), "Lexigrid - " + std::string(tc.name) + ".crf");
        // After loading there is no current cell, which the grid shows as -1 on all four sides.
        EXPECT_EQ(fmMain->SG->Selection(), (TGridRect{-1, -1, -1, -1}));
    }
}

TEST(OpenCommand, OddCellBytesComeBackUnchangedOnSave) {
    TempDir dir;
    std::string cells;
    // Puts each of the 256 byte values into one cell of a 16 by 16 grid, including those that are
    // no letter, block or empty cell.
    for (int b = 0; b < 256; ++b)
        cells.push_back(static_cast<char>(b));
    const std::string image = Image(16, 16, cells);
    const std::string file = dir.file("odd.crf");
    WriteFileBytes(file, image);
    Untitled({"·"});
    RunAnswering([] { fmMain->mmOpenClick(); }, {TypeFileName(Q(dir.path()), QStringLiteral("odd.crf"))});
    EXPECT_EQ(fmMain->SG->Cell(0, 0), std::string(1, '\0'));
    // With the file gone, the bytes read at the end can only come from the save.
    std::filesystem::remove(file);
    RunAnswering([] { fmMain->mmSaveClick(); }, {});  // opened with Open: Save writes without asking
    EXPECT_EQ(ReadFileBytes(file), image);
}

TEST(OpenCommand, UnreadableFileNamesItself) {
    TempDir dir;
    Untitled({"·"});
    const QString missing = Q(dir.file("gone.crf"));
    // Starts as true, so that a load that fails has to say so through its result and not just
    // through the message.
    bool loaded = true;
    RunAnswering([&] { loaded = fmMain->Feature<TFileCommands>().LoadCrossword(missing); }, {Message(QStringLiteral("Не могу открыть файл ") + missing)});
    EXPECT_FALSE(loaded);
}

TEST(OpenCommand, CancelAsksNothingChangesNothingButFitsTheCells) {
    Untitled({"АБ", "ВГ"});
    MakeModified();
    // Far too small on purpose: the checks at the end can pass only if the cells were fitted
    // again, to at least 20 and to squares.
    fmMain->SG->SetDefaultColWidth(3);
    fmMain->SG->SetDefaultRowHeight(3);
    // The document is modified, yet the file dialog is the only window expected: the question
    // about saving comes after a file is chosen, not before.
    RunAnswering([] { fmMain->mmOpenClick(); }, {CancelFileDialog()});
    EXPECT_EQ(RowText(0), "АБ");
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(fmMain->FileName(), UntitledName);
    EXPECT_GE(fmMain->SG->DefaultColWidth(), 20);
    EXPECT_EQ(fmMain->SG->DefaultColWidth(), fmMain->SG->DefaultRowHeight());
}

TEST(OpenCommand, SavePromptAnswersDecideWhetherTheFileIsOpened) {
    TempDir dir;
    const std::string other = dir.file("other.crf");
    WriteFileBytes(other, Image(1, 1, W("Щ")));
    struct Case {
        const char* name;
        // What happens once other.crf is chosen. Answer(1), (2) and (3) stand for "Да", "Нет" and
        // "Отмена", and Answer(0) for closing the question with Escape.
        std::vector<Step> afterChoice;
        bool opened;
        bool savedFirst;
    };
    const QString folder = Q(dir.path());
    const Case cases[] = {
        {"Да, then Save As cancelled", {Answer(1), CancelFileDialog()}, false, false},
        {"Да, then saved", {Answer(1), TypeFileName(folder, QStringLiteral("mine"))}, true, true},
        {"Нет", {Answer(2)}, true, false},
        {"Отмена", {Answer(3)}, false, false},
        {"closed with Escape", {Answer(0)}, false, false},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        // The second case creates this file; without removing it the later cases would find it and
        // seem to have saved.
        std::filesystem::remove(dir.file("mine.crf"));
        Untitled({"ЭЮ"});
        MakeModified();
        fmMain->SG->SetDefaultColWidth(3);
        std::vector<Step> steps = {TypeFileName(folder, QStringLiteral("other.crf"))};
        steps.insert(steps.end(), tc.afterChoice.begin(), tc.afterChoice.end());
        RunAnswering([] { fmMain->mmOpenClick(); }, steps);
        EXPECT_EQ(RowText(0), tc.opened ? "Щ" : "ЭЮ");
        // Either the other file is open and unchanged, or the old crossword is still there with
        // its changes. Cancelling Save As after "Да" counts as not opening.
        EXPECT_EQ(Doc().IsModified(), !tc.opened);
        EXPECT_EQ(fmMain->FileName(), tc.opened ? Q(other) : UntitledName);
        EXPECT_EQ(std::filesystem::exists(dir.file("mine.crf")), tc.savedFirst);
        if (tc.savedFirst) {
            EXPECT_EQ(ReadFileBytes(dir.file("mine.crf")), Image(2, 1, W("ЭЮ")));
        }
        EXPECT_GE(fmMain->SG->DefaultColWidth(), 20);  // fitted again on every path
    }
}

// A second main window started the way the program starts with a file argument; the
// program's own main window is put back afterwards.
class StartedWith {
public:
    // Creating a window makes fmMain point to it, so the old pointer is taken in the initializer
    // list, before the body runs. The window is built inside RunAnswering because a message about
    // the file can already appear in its constructor.
    explicit StartedWith(const QString& file, const std::vector<Step>& startSteps = {}) : previous_(fmMain) {
        RunAnswering([&] { window_ = std::make_unique<TfmMain>(QStringList{file}); }, startSteps);
        window_->show();
    }
    ~StartedWith() {
        // The order matters: the second window goes first, then fmMain points to the program's own
        // window again, and only then is the grid reset, which has to reach that window.
        window_.reset();
        fmMain = previous_;
        Untitled({"·"});
    }

private:
    // Not owned, just kept to be put back; window_ is the one this class destroys.
    TfmMain* previous_;
    std::unique_ptr<TfmMain> window_;
};

// A file named on the command line (the file manager opens a crossword that way) is the
// file Save writes, as after Open; the bytes after its cells that were not read stay.
TEST(CommandLineStart, CrosswordFromTheCommandLineIsSavedInPlace) {
    TempDir dir;
    const std::string start = dir.file("start.crf");
    WriteFileBytes(start, Image(2, 3, W("АВ·Б Я")) + "trailing");
    // The notice about the unread bytes appears during the start, so it is answered by the start's
    // own steps.
    StartedWith window(Q(start), {Message(QString::fromUtf8(kUnreadTailKeptMessage))});
    EXPECT_EQ(RowText(0), "АБ");
    EXPECT_EQ(fmMain->windowTitle(), QStringLiteral("Lexigrid - start.crf"));
    EXPECT_TRUE(Doc().SavesWithoutAsking());

    fmMain->SG->SetSelection({1, 1, 1, 1});
    fmMain->activateWindow();
    // The key below goes to the grid of a window that has just been shown, so the test waits until
    // that window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(fmMain));
    QTest::keyClick(fmMain->SG, Qt::Key_Z);  // the key of "Я" in the Latin layout
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_TRUE(RunAnswering([] { Press(Qt::Key_S, Qt::ControlModifier); }, {}));
    // Cell (1, 1) was empty and now holds "Я", so the second column "Б Я" becomes "БЯЯ"; the bytes
    // after the cells are written back behind it.
    EXPECT_EQ(ReadFileBytes(start), Image(2, 3, W("АВ·БЯЯ")) + "trailing");
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(fmMain->windowTitle(), QStringLiteral("Lexigrid - start.crf"));
}

TEST(CommandLineStart, DamagedCrosswordIsReportedAndTheStartGoesOn) {
    TempDir dir;
    // One row more than the limit of 150, 8 cells where 3 by 3 needs 9, and a file without the
    // magic.
    const std::pair<const char*, std::string> files[] = {
        {"151 rows", Image(1, 151, std::string(151, 'a'))},
        {"short cells", Image(3, 3, "abcdefgh")},
        {"not a crossword", "MZ\x90 some program"},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        const std::string file = dir.file("bad.crf");
        WriteFileBytes(file, bytes);
        // The window lives for one turn of the loop, so each file gets a start of its own and the
        // program's window is back before the next.
        StartedWith window(Q(file), {Message(QStringLiteral("Это не файл кроссворда или файл испорчен."))});
        // The start goes on with a 10 by 10 grid, and its last cell is a block.
        EXPECT_EQ(fmMain->SG->ColCount(), 10);
        EXPECT_EQ(fmMain->SG->Cell(9, 9), "\xB7");
        // Unlike a file refused by Open, which leaves the crossword untitled, the file named at
        // the start keeps its name here even though it could not be read.
        EXPECT_EQ(fmMain->FileName(), Q(file));
    }
}

TEST(FileDialogs, TwoFiltersAndAllFilesListsFilesWithoutExtension) {
    Untitled({"·"});
    // Filled inside the dialog's step and compared after the dialog has closed.
    QStringList filters;
    QStringList shownByAllFiles;
    RunAnswering([] { fmMain->mmOpenClick(); },
        {{"open dialog", IsFileDialog, [&](QWidget* w) {
              auto* dialog = static_cast<QFileDialog*>(w);
              filters = dialog->nameFilters();
              auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
              ASSERT_NE(combo, nullptr);
              EXPECT_EQ(dialog->selectedNameFilter(), QStringLiteral("Файл кроссворда (*.crf *.ipuz)"));
              // The combo box needs the focus for the Down key to choose its next entry.
              combo->setFocus();
              QTest::keyClick(combo, Qt::Key_Down);  // the second entry, as a user picks it
              // Reads the patterns the dialog's file model really applies, not the text of the
              // filter: the label says "*.*", but the model must get "*", or names without a dot
              // would be left out.
              shownByAllFiles = dialog->findChild<QFileSystemModel*>()->nameFilters();
              QTest::keyClick(w, Qt::Key_Escape);
          }}});
    EXPECT_EQ(filters, (QStringList{QStringLiteral("Файл кроссворда (*.crf *.ipuz)"), QStringLiteral("Все файлы (*.*)")}));
    EXPECT_EQ(shownByAllFiles, QStringList{QStringLiteral("*")});
}

}  // namespace
