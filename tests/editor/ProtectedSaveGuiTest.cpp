// Save over a file marked read-only asks first; "Нет" leaves the file and the document as
// they were, "Да" replaces it and the file keeps its mode. A database or a dictionary is never
// replaced by a crossword.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QAbstractButton>
#include <QMessageBox>

#include "editor/uMain.h"
#include "editor/uMainFiles.h"
#include "platform/StringGrid.h"
#include "puzzle/PuzzleFile.h"
#include "tests/editor/MainWindowTestSupport.h"
#include "tests/support/ModalScript.h"
#include "tests/support/TempDir.h"

using mainwindow_test::Doc;
using mainwindow_test::SetCell;
using mainwindow_test::SaveAt;

using namespace modal_script;

namespace {

// Keeps the permission, set-id and sticky bits and drops the file type, so the result compares
// directly with a chmod value such as 0444. If stat fails, the test is marked failed and the
// zeroed structure gives 0.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0);
    return st.st_mode & 07777;
}

TEST(ProtectedSave, SaveOverAReadOnlyFileAsksAndKeepsItsMode) {
    TempDir dir;
    const std::string file = dir.file("kept.crf");
    mainwindow_test::SetGrid({"КОТ"});
    // This image serves twice: as the file's first content, and as the expected content once the
    // first letter is back to "К".
    const std::string before = CrosswordImage(fmMain->SG->Cells());
    WriteFileBytes(file, before);
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    SaveAt(QString::fromStdString(file));
    // The document must now differ from the file; otherwise a save that wrongly went through would
    // leave the same bytes and go unnoticed.
    SetCell(0, 0, W("Р"));

    QString asked;
    RunAnswering([] { fmMain->mmSaveClick(); },
                 {{"the question", Is(fmMessage), [&asked](QWidget* box) {
                       asked = fmMessage->lb->text();
                       QTest::keyClick(box, Qt::Key_Right);  // "Нет"
                       QTest::keyClick(box, Qt::Key_Return);
                   }}});
    EXPECT_TRUE(asked.contains(QStringLiteral("kept.crf"))) << asked.toStdString();
    EXPECT_EQ(ReadFileBytes(file), before);
    EXPECT_TRUE(Doc().IsModified());

    // The refused save left the document modified, so the same command asks again; this time the
    // answer is "Да".
    RunAnswering([] { fmMain->mmSaveClick(); }, {Answer(1)});
    EXPECT_EQ(ReadFileBytes(file), CrosswordImage(fmMain->SG->Cells()));
    EXPECT_FALSE(Doc().IsModified());
    // The content is new but the mode is still read-only, so replacing the file must carry the old
    // mode over.
    EXPECT_EQ(ModeOf(file), 0444u);

    // A file that may be written is replaced without a question and keeps its mode too.
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    SetCell(0, 0, W("К"));
    // The script is empty, so a question here would find no answer waiting for it.
    EXPECT_TRUE(RunAnswering([] { fmMain->mmSaveClick(); }, {}));
    EXPECT_EQ(ReadFileBytes(file), before);
    EXPECT_EQ(ModeOf(file), 0640u);
}

TEST(ProtectedSave, SaveNeverReplacesADatabaseOrADictionary) {
    TempDir dir;
    const std::string database = dir.file("clues.db");
    // The length 16 is given because the literal holds a zero byte, at which a plain conversion
    // would stop after 15 characters. With 84 zero bytes added the file has 100 bytes, the size of
    // an SQLite header.
    WriteFileBytes(database, std::string("SQLite format 3\0", 16) + std::string(84, '\0'));
    WriteFileBytes(dir.file("words.dic"), "кот\n");
    mainwindow_test::SetGrid({"КОТ"});
    for (const std::string& file : {database, dir.file("words.dic")}) {
        SCOPED_TRACE(file);
        const std::string before = ReadFileBytes(file);
        SetCell(0, 0, W("Р"));
        QString told;
        // Starts as true so that the check below passes only if SaveCrossword really returned
        // false.
        bool saved = true;
        const QString name = QString::fromStdString(file);
        // The name is handed straight to SaveCrossword, with no file dialog between, so the
        // refusal is shown to belong to the save itself. The one scripted window is that refusal,
        // not a question that could be answered "Да".
        EXPECT_TRUE(RunAnswering([&] { saved = fmMain->Feature<TFileCommands>().SaveCrossword(name, true); }, {{"the refusal", Is(fmMessage), [&told](QWidget* box) {
                                                                       told = fmMessage->lb->text();
                                                                       QTest::keyClick(box, Qt::Key_Return);
                                                                   }}}));
        EXPECT_FALSE(saved);
        EXPECT_TRUE(told.contains(QStringLiteral("база данных или словарь"))) << told.toStdString();
        EXPECT_EQ(ReadFileBytes(file), before);
        // A refused save must not mark the document as saved, or the change to "Р" could be lost
        // without a prompt.
        EXPECT_TRUE(Doc().IsModified());
    }
}

// Export writes beside the crossword, never over it nor over a database; the dialog's own
// question about an existing file is answered yes, as a user in a hurry would.
TEST(ProtectedSave, ExportNeverReplacesTheCrosswordItselfOrADatabase) {
    TempDir dir;
    mainwindow_test::SetGrid({"КОТ"});
    const std::string crossword = dir.file("a.crf");
    SaveAt(QString::fromStdString(crossword));
    // The name has an extension that suits an export, so only the content can give this file away
    // as a database.
    WriteFileBytes(dir.file("lib.pdf"), std::string("SQLite format 3\0", 16) + std::string(84, '\0'));
    // The file dialog's question is a QMessageBox and is recognised by its type, while the
    // program's own messages appear in fmMessage. That keeps the two apart in one script.
    const Step replaceAnyway = {"the dialog's question", [](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
                                [](QWidget* w) { static_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click(); }};
    const struct {
        const char* name;
        std::string path;
        const char* told;
    } cases[] = {
        {"a.crf", crossword, "сам кроссворд"},
        {"lib.pdf", dir.file("lib.pdf"), "база данных или словарь"},
    };
    // Each export passes three windows in order: the file name, the question about replacing, and
    // the refusal. Agreeing to replace is therefore not enough, and the bytes must be the same
    // afterwards.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = ReadFileBytes(c.path);
        QString told;
        EXPECT_TRUE(RunAnswering([] { fmMain->mmExportClick(); },
                                 {TypeFileName(QString::fromStdString(dir.path().string()), QString::fromUtf8(c.name)),
                                  replaceAnyway, {"the refusal", Is(fmMessage), [&told](QWidget* box) {
                                                      told = fmMessage->lb->text();
                                                      QTest::keyClick(box, Qt::Key_Return);
                                                  }}}));
        EXPECT_TRUE(told.contains(QString::fromUtf8(c.told))) << told.toStdString();
        EXPECT_EQ(ReadFileBytes(c.path), before);
    }
}

}  // namespace
