#pragma once
// Shared steps of the main window's GUI tests: putting the grid into a known state and
// answering modal windows from inside their loops.
#include <QApplication>
#include <QFontMetricsF>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/uMain.h"
#include "platform/LocalPath.h"
#include "platform/StringGrid.h"
#include "tests/support/GridRows.h"
#include "tests/support/ModalScript.h"

namespace mainwindow_test {

inline TCrosswordDocument& Doc() { return fmMain->Document(); }

// Makes the crossword a new untitled one of the given rows (UTF-8, one character per cell),
// current cell (0, 0), no clues, nothing modified, nothing to undo.
inline void SetGrid(const std::vector<std::string>& rows) {
    TGridCells drawn = GridOf(rows);
    drawn.SetSelection({0, 0, 0, 0});
    Doc().New(std::move(drawn));
}

// Changes the crossword's cells as one command does: one step of the history.
template <class Change>
void EditCells(Change&& change) {
    TCrosswordEdit edit(Doc());
    change(edit.Cells());
}

inline void SetCell(int col, int row, const std::string& text) {
    EditCells([&](TGridCells& cells) { cells.SetCell(col, row, text); });
}

// Makes the crossword differ from where it was saved while its cells stay as they are: the
// author changes a cell and changes it back, two steps of the history.
inline void MakeModified() {
    const std::string kept = Doc().Cells().Cell(0, 0);
    SetCell(0, 0, kept == "X" ? "Y" : "X");
    SetCell(0, 0, kept);
}

// Takes the crossword as it stands for a new untitled one, so that nothing asks to save it.
inline void ForgetChanges() { Doc().New(Doc().Cells()); }

// Saves the crossword as the file (UTF-8 path): Save then writes there without asking.
inline void SaveAt(const QString& file) { ASSERT_TRUE(Doc().SaveAs(LocalPath(file))); }

// Every row of the grid, in the form SetGrid takes.
inline std::vector<std::string> Grid() { return RowsOf(fmMain->SG->Cells()); }

inline std::string RowText(int row) { return Grid().at(static_cast<std::size_t>(row)); }

// A key on the grid; shortcuts reach the menu only while the main window is the active one.
inline void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    fmMain->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fmMain));
    QTest::keyClick(fmMain->SG, key, mods);
}

// The letter font's cell (ascent plus descent) fills `height` pixels as closely as whole pixel
// sizes allow: it does not pass them, and the next size up would.
inline void ExpectLetterCellHeight(int height) {
    QFont font = fmMain->SG->CanvasFont();
    EXPECT_LE(QFontMetricsF(font).height(), height) << font.family().toStdString();
    font.setPixelSize(font.pixelSize() + 1);
    EXPECT_GT(QFontMetricsF(font).height(), height) << font.family().toStdString();
}

inline QPoint CellCentre(int col, int row) { return fmMain->SG->CellRect(col, row).center(); }

inline void ClickCell(int col, int row, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::mouseClick(fmMain->SG->viewport(), Qt::LeftButton, mods, CellCentre(col, row));
}

// Runs `open` (which shows a modal window) and, once the window is up, `drive` with it.
inline void WithModal(const std::function<void()>& open, const std::function<void(QWidget*)>& drive) {
    modal_script::RunAnswering(open, {{"a modal window", modal_script::AnyWindow, drive}});
}

// Runs `action`, closing with Escape every modal window that comes up meanwhile (the word
// search asks questions and shows its choice window; a failed load reports in a box).
inline void ClosingModals(const std::function<void()>& action) {
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            QTest::keyClick(modal, Qt::Key_Escape);
    });
    closer.start(50);
    action();
}

// A second main window started as the program starts, with its settings in `configHome`;
// the program's own main window is put back afterwards.
class StartedWindow {
public:
    explicit StartedWindow(const std::string& configHome, const QStringList& args = {})
        : previous_(fmMain), oldConfig_(qgetenv("XDG_CONFIG_HOME")) {
        setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
        // A crossword that cannot be loaded is reported in a box.
        ClosingModals([this, &args] { window_ = std::make_unique<TfmMain>(args); });
    }
    ~StartedWindow() {
        window_.reset();
        fmMain = previous_;
        setenv("XDG_CONFIG_HOME", oldConfig_.constData(), 1);
    }
    TfmMain* operator->() const { return window_.get(); }

private:
    TfmMain* previous_;
    QByteArray oldConfig_;
    std::unique_ptr<TfmMain> window_;
};

}  // namespace mainwindow_test
