// The check commands of the main window: "Проверить" lists what no dictionary allows, the
// complete words that still have no clue, and the fill's weakest answers by their scores, and
// "Тупики" tints, while the author types, each slot that no word of the ticked dictionaries
// fits. The words are read once per set of ticked dictionaries (TWordCache); each check then
// takes a fraction of a millisecond on a 15x15 grid, so the tint follows every edit.
#include "editor/uMainCheck.h"

#include <QAction>
#include <QEvent>
#include <QPainter>
#include <QPointer>

#include "services/uMessage.h"
#include "services/Options.h"
#include "editor/uCheck.h"
#include "editor/uMain.h"
#include "services/ProgramDictionaries.h"
#include "fill/GridCheck.h"
#include "fill/WeakAnswers.h"
#include "fill/WordCache.h"
#include "platform/IniFile.h"
#include "platform/StringGrid.h"
#include "platform/Text.h"
#include "puzzle/CrosswordDocument.h"
#include "puzzle/PuzzleView.h"
#include "services/TickedScores.h"

namespace {

const QColor DeadTint(255, 0, 0, 72);

TWordCache CheckWords;
// The check window of the main window that opened it last; gone with that window.
QPointer<TfmCheck> fmCheck;
const QString TintName = QStringLiteral("DeadSlotTint");

// The cells of the dead slots, as found for the grid seen last.
class TDeadSlotTint : public QObject {
public:
    explicit TDeadSlotTint(TfmMain* main) : QObject(main), main_(main) { setObjectName(TintName); }

    bool IsDead(int col, int row) const {
        if (!main_->mmDeadSlots->isChecked() || !seen_.Contains(col, row))
            return false;
        return dead_.at(static_cast<std::size_t>(col) * seen_.RowCount() + row) != 0;
    }

    // Checks the grid again when its cells or the words changed; repaints it all when the
    // dead cells moved, since an edit repaints only the edited cell.
    void Refresh() {
        if (!main_->mmDeadSlots->isChecked())
            return;
        const TGridCells& cells = main_->SG->Cells();
        const TWordIndex& words = CheckWords.Words(DictionaryFiles());
        if (generation_ == CheckWords.Generation() && SameCells(cells))
            return;
        generation_ = CheckWords.Generation();
        seen_ = cells;
        std::vector<char> dead(static_cast<std::size_t>(cells.ColCount()) * cells.RowCount(), 0);
        for (const TSlot& slot : DeadSlots(cells, words)) {
            for (int k = 0; k < slot.Length; ++k)
                dead.at(static_cast<std::size_t>(slot.CellCol(k)) * cells.RowCount() + slot.CellRow(k)) = 1;
        }
        if (dead != dead_) {
            dead_ = std::move(dead);
            main_->SG->Repaint();
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            Refresh();
        return QObject::eventFilter(watched, event);
    }

private:
    bool SameCells(const TGridCells& cells) const {
        if (cells.ColCount() != seen_.ColCount() || cells.RowCount() != seen_.RowCount())
            return false;
        for (int c = 0; c < cells.ColCount(); ++c) {
            for (int r = 0; r < cells.RowCount(); ++r) {
                if (cells.Cell(c, r) != seen_.Cell(c, r))
                    return false;
            }
        }
        return true;
    }

    TfmMain* main_;
    TGridCells seen_{1, 1};
    std::vector<char> dead_;
    int generation_ = -1;
};

// The tint of a main window: its child, living as long as the window.
TDeadSlotTint* TintOf(const TfmMain* main) {
    return static_cast<TDeadSlotTint*>(main->findChild<QObject*>(TintName, Qt::FindDirectChildrenOnly));
}

}  // namespace

bool IsDeadSlotCell(const TfmMain* main, int col, int row) {
    const TDeadSlotTint* tint = TintOf(main);
    return tint && tint->IsDead(col, row);
}

void InstallDeadSlotTint(TfmMain* main) {
    auto* tint = new TDeadSlotTint(main);
    main->SG->viewport()->installEventFilter(tint);
    auto draw = main->SG->OnDrawCell;
    main->SG->OnDrawCell = [draw, tint](QPainter& canvas, int col, int row, const QRect& rect, bool selected) {
        if (draw)
            draw(canvas, col, row, rect, selected);
        if (tint->IsDead(col, row))
            canvas.fillRect(rect, DeadTint);
    };
    main->mmDeadSlots->setChecked(TIniFile(SettingsFile).ReadInteger(OptionsSection, DeadSlotsKey, 0) == 1);
}

void TfmMain::mmCheckClick() {
    std::vector<std::string> messages;
    const TWordIndex& words = CheckWords.Words(DictionaryFiles(), &messages);
    for (const std::string& message : messages)
        ShowMessage(ToQt(message));
    if (!fmCheck)
        fmCheck = new TfmCheck(
            [this](const TSlot& slot) {
                SG->SetSelection({slot.Col, slot.Row, slot.CellCol(slot.Length - 1), slot.CellRow(slot.Length - 1)});
                activateWindow();
            },
            this);
    std::vector<TCheckFinding> findings = CheckGrid(SG->Cells(), words);
    for (const TSlot& slot : SlotsWithoutClue(SG->Cells(), document_.Clues()))
        findings.push_back({TCheckKind::NoClue, slot});
    fmCheck->ShowFindings(SG->Cells(), findings);
    const int minScore = ReadOptions().MinFillScore;
    fmCheck->ShowWeakest(SG->Cells(), WeakestAnswers(SG->Cells(), TickedWordScores(), minScore, kWeakAnswersListed),
                         minScore);
    fmCheck->show();
    fmCheck->raise();
}

void TfmMain::mmDeadSlotsClick() {
    TIniFile(SettingsFile).WriteInteger(OptionsSection, DeadSlotsKey, mmDeadSlots->isChecked() ? 1 : 0);
    if (TDeadSlotTint* tint = TintOf(this))
        tint->Refresh();
    SG->Repaint();
}
