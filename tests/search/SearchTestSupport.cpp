/*
 * Sets up the surroundings of a search window test and feeds its windows input. A TWorkFolder
 * makes a temporary folder current, the writers put cp1251 dictionaries into it, and
 * RebuildCatalogue then lists them in the main window's menu, so the files have to be written
 * before that call. The grid and menu helpers work on the shared fmMain. Steps for modal windows
 * are turned into a modal_script script, which has to exist before the window's blocking exec
 * begins.
 */
#include "tests/search/SearchTestSupport.h"

#include <QAction>
#include <QListWidget>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include "archive/ArchiveWriter.h"
#include "editor/uCheck.h"
#include "editor/uMain.h"
#include "editor/uMainDic.h"
#include "platform/StringGrid.h"
#include "tests/support/Cp1251Literal.h"
#include "tests/support/GridRows.h"

// The old folder is read in the initialiser, before the body changes the current one; the
// destructor needs that value.
TWorkFolder::TWorkFolder() : previous_(std::filesystem::current_path()) {
    std::filesystem::create_directory(dir_.path() / "Dictions");
    std::filesystem::current_path(dir_.path());
}

// The body runs before dir_ is destroyed, so the process has left the temporary folder by then.
// The error_code overload keeps a failure from throwing out of a destructor.
TWorkFolder::~TWorkFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
}

namespace {

// CR LF follows the last line too: {"a", "b"} gives "a\r\nb\r\n", and an empty list gives an empty
// text.
std::string Cp1251Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += W(line) + "\r\n";
    return text;
}

}  // namespace

void WriteArchiveDictionary(const std::string& path, const std::vector<TMemberLines>& members) {
    std::vector<TArchiveMember> archive;
    for (const TMemberLines& member : members) {
        TArchiveMember packed;
        packed.Name = member.Name;
        packed.Data = Cp1251Lines(member.Lines);
        archive.push_back(packed);
    }
    WriteFileBytes(path, BuildArchive(archive));
}

void WritePlainDictionary(const std::string& path, const std::vector<std::string>& lines) {
    WriteFileBytes(path, "Dictionary\r\n" + Cp1251Lines(lines));
}

void RebuildCatalogue() {
    // The old items are deleted, so a QAction pointer taken from the menu before this call must
    // not be used after it.
    for (QAction* item : DictionaryItems()) {
        fmMain->mmDictions->removeAction(item);
        delete item;
    }
    fmMain->Feature<TDictionaryCommands>().BuildDictionaryMenu();
}

std::vector<QString> DictionaryMenuCaptions() {
    std::vector<QString> captions;
    for (const QAction* item : fmMain->mmDictions->actions()) {
        if (item->isVisible())
            captions.push_back(item->isSeparator() ? QStringLiteral("-") : item->text());
    }
    return captions;
}

void SetGrid(const std::vector<std::string>& rows, int col, int row) {
    TGridCells drawn = GridOf(rows);
    // Both corners are the same cell: col 2, row 1 gives {2, 1, 2, 1}.
    drawn.SetSelection({col, row, col, row});
    fmMain->Document().New(std::move(drawn));
}

std::vector<std::string> GridRows() { return RowsOf(fmMain->SG->Cells()); }

TfmCheck* CheckWindow() {
    // Hidden top-level widgets are searched too, so a created but closed window is still found;
    // null means there is none.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<TfmCheck*>(widget))
            return window;
    }
    return nullptr;
}

std::vector<QString> ListRows(const QListWidget* list) {
    std::vector<QString> rows;
    for (int i = 0; i < list->count(); ++i)
        rows.push_back(list->item(i)->text());
    return rows;
}

QPoint RowCentre(const QListWidget* list, int row) { return list->visualItemRect(list->item(row)).center(); }

namespace {

std::vector<modal_script::Step> ScriptSteps(const std::vector<TModalDriver::TStep>& steps) {
    std::vector<modal_script::Step> script;
    for (const TModalDriver::TStep& step : steps) {
        // The action is copied into the lambda, so the script does not depend on the caller's list
        // of steps.
        const std::function<void()> act = step.Act;
        script.push_back({step.Window ? "window " + std::string(step.Window->metaObject()->className()) : "no window", modal_script::Is(step.Window),
                          [act](QWidget*) { act(); }});
    }
    return script;
}

}  // namespace

TModalDriver::TModalDriver(const std::vector<TStep>& steps) : modal_script::Script(ScriptSteps(steps)) {}

void PressKey(QWidget* window, int key) {
    // With the focus nowhere, in another window or on the window itself, the key goes to the
    // window.
    QWidget* target = QApplication::focusWidget();
    if (!target || !window->isAncestorOf(target))
        target = window;
    QTest::keyClick(target, static_cast<Qt::Key>(key));
}

void ClickWidget(QWidget* widget) { ClickWidget(widget, widget->rect().center()); }

void ClickWidget(QWidget* widget, const QPoint& at) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
}

void DoubleClickWidget(QWidget* widget, const QPoint& at) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
}
