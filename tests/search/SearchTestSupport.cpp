#include "tests/search/SearchTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "archive/ArchiveWriter.h"
#include "editor/uMain.h"
#include "editor/uMainDic.h"
#include "platform/StringGrid.h"
#include "tests/support/Cp1251Literal.h"

TWorkFolder::TWorkFolder() : previous_(std::filesystem::current_path()) {
    std::filesystem::create_directory(dir_.path() / "Dictions");
    std::filesystem::current_path(dir_.path());
}

TWorkFolder::~TWorkFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
}

namespace {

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
    for (QAction* item : DictionaryItems()) {
        fmMain->mmDictions->removeAction(item);
        delete item;
    }
    fmMain->BuildDictionaryMenu();
}

std::vector<QString> DictionaryMenuCaptions() {
    std::vector<QString> captions;
    for (const QAction* item : fmMain->mmDictions->actions())
        captions.push_back(item->text());
    return captions;
}

void SetGrid(const std::vector<std::string>& rows, int col, int row) {
    TStringGrid* grid = fmMain->SG;
    const int rowCount = static_cast<int>(rows.size());
    const int colCount = rows.empty() ? 1 : static_cast<int>(W(rows.front()).size());
    grid->SetColCount(colCount);
    grid->SetRowCount(rowCount);
    for (int r = 0; r < rowCount; ++r) {
        const std::string cells = W(rows[static_cast<std::size_t>(r)]);
        EXPECT_EQ(static_cast<int>(cells.size()), colCount) << "row " << r;
        for (int c = 0; c < colCount && c < static_cast<int>(cells.size()); ++c)
            grid->SetCell(c, r, std::string(1, cells[static_cast<std::size_t>(c)]));
    }
    grid->SetCol(col);
    grid->SetRow(row);
}

std::vector<std::string> GridRows() {
    const TStringGrid* grid = fmMain->SG;
    std::vector<std::string> rows;
    for (int r = 0; r < grid->RowCount(); ++r) {
        std::string cells;
        for (int c = 0; c < grid->ColCount(); ++c)
            cells += grid->Cell(c, r);
        rows.push_back(U(cells));
    }
    return rows;
}

struct TModalDriver::TState {
    std::vector<TStep> Steps;
    std::size_t Next = 0;
    int StrayTicks = 0;
    int WaitTicks = 0;
    QTimer Timer;
};

namespace {

constexpr int TickMs = 10;
constexpr int StrayLimitTicks = 300;  // three seconds
constexpr int ActivationTicks = 50;

}  // namespace

TModalDriver::TModalDriver(std::vector<TStep> steps) : state_(std::make_unique<TState>()) {
    state_->Steps = std::move(steps);
    TState* state = state_.get();
    QObject::connect(&state->Timer, &QTimer::timeout, [state] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (state->Next < state->Steps.size() && state->Steps[state->Next].Window == modal) {
            // A window just shown is activated, and its lists laid out, by events still to
            // come; a user's keys and clicks come after them.
            if (!modal->isActiveWindow() && ++state->WaitTicks < ActivationTicks)
                return;
            QApplication::processEvents();
            state->StrayTicks = 0;
            state->WaitTicks = 0;
            const std::function<void()> act = state->Steps[state->Next++].Act;
            act();
            return;
        }
        if (++state->StrayTicks < StrayLimitTicks)
            return;
        state->StrayTicks = 0;
        ADD_FAILURE() << "a modal window no step expects: " << modal->windowTitle().toStdString();
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    state->Timer.start(TickMs);
}

TModalDriver::~TModalDriver() {
    state_->Timer.stop();
    EXPECT_TRUE(Done()) << "steps left: " << state_->Steps.size() - state_->Next;
}

bool TModalDriver::Done() const { return state_->Next == state_->Steps.size(); }

void PressKey(QWidget* window, int key) {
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
