// The tint of "Тупики": while the author types, each slot that no word of the ticked
// dictionaries fits is tinted. The words are read once per set of ticked dictionaries
// (TWordCache); each check then takes a fraction of a millisecond on a 15x15 grid, so the
// tint follows every edit.
#include "editor/uMainCheck.h"

#include <QAction>
#include <QEvent>
#include <QPainter>

#include "editor/uMain.h"
#include "services/ProgramDictionaries.h"
#include "fill/GridCheck.h"
#include "fill/WordCache.h"
#include "platform/IniFile.h"
#include "services/Options.h"
#include "platform/StringGrid.h"

namespace {

const QColor DeadTint(255, 0, 0, 72);

const QString TintName = QStringLiteral("DeadSlotTint");

// The cells of the dead slots, as found for the grid seen last.
class TDeadSlotTint : public QObject {
public:
    TDeadSlotTint(TfmMain* main, const QAction* shown) : QObject(main), main_(main), shown_(shown) {
        setObjectName(TintName);
    }

    bool IsDead(int col, int row) const {
        if (!shown_->isChecked() || !seen_.Contains(col, row))
            return false;
        return dead_.at(static_cast<std::size_t>(col) * seen_.RowCount() + row) != 0;
    }

    // Checks the grid again when its cells or the words changed; repaints it all when the
    // dead cells moved, since an edit repaints only the edited cell.
    void Refresh() {
        if (!shown_->isChecked())
            return;
        const TGridCells& cells = main_->SG->Cells();
        const TWordIndex& words = CheckWordCache().Words(DictionaryFiles());
        if (generation_ == CheckWordCache().Generation() && SameCells(cells))
            return;
        generation_ = CheckWordCache().Generation();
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
    const QAction* shown_;
    TGridCells seen_{1, 1};
    std::vector<char> dead_;
    int generation_ = -1;
};

// The tint of a main window: its child, living as long as the window.
TDeadSlotTint* TintOf(const TfmMain* main) {
    return static_cast<TDeadSlotTint*>(main->findChild<QObject*>(TintName, Qt::FindDirectChildrenOnly));
}

}  // namespace

TWordCache& CheckWordCache() {
    static TWordCache words;
    return words;
}

bool IsDeadSlotCell(const TfmMain* main, int col, int row) {
    const TDeadSlotTint* tint = TintOf(main);
    return tint && tint->IsDead(col, row);
}

void InstallDeadSlotTint(TfmMain* main, QAction* shown) {
    auto* tint = new TDeadSlotTint(main, shown);
    main->SG->viewport()->installEventFilter(tint);
    auto draw = main->SG->OnDrawCell;
    main->SG->OnDrawCell = [draw, tint](QPainter& canvas, int col, int row, const QRect& rect, bool selected) {
        if (draw)
            draw(canvas, col, row, rect, selected);
        if (tint->IsDead(col, row))
            canvas.fillRect(rect, DeadTint);
    };
    shown->setChecked(TIniFile(SettingsFile).ReadInteger(OptionsSection, DeadSlotsKey, 0) == 1);
}

void RefreshDeadSlotTint(TfmMain* main) {
    if (TDeadSlotTint* tint = TintOf(main))
        tint->Refresh();
}

