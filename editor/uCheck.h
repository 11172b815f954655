#pragma once
// The grid check window `fmCheck`: one line per finding of the check (a slot no word fits,
// a word no ticked dictionary holds, a word used twice, a word without a clue) with the slot's
// place and pattern, and below them the fill's weakest answers, lowest score first, those
// below the minimum score in red. A double click on a line of either list hands that slot to the window that
// opened it, which selects it in the grid. The window stays open beside the main window;
// the check runs again each time the command is given.
#include <QDialog>

#include <functional>
#include <vector>

#include "fill/GridCheck.h"
#include "fill/WeakAnswers.h"

class QLabel;
class QListWidget;
class QListWidgetItem;

class TfmCheck : public QDialog {
    Q_OBJECT
public:
    using TShowSlot = std::function<void(const TSlot& slot)>;
    explicit TfmCheck(TShowSlot showSlot, QWidget* parent = nullptr);

    QListWidget* lbFindings = nullptr;
    QLabel* lbWeakHeading = nullptr;
    QListWidget* lbWeakest = nullptr;

    // Lists the findings of the grid.
    void ShowFindings(const TGridCells& grid, const std::vector<TCheckFinding>& findings);
    // Lists the weakest answers (WeakAnswers.h) of the grid against the minimum score.
    void ShowWeakest(const TGridCells& grid, const std::vector<TWeakAnswer>& answers, int minScore);
    // The slot of a line, false for the line that says nothing was found.
    bool SlotOfLine(int line, TSlot& slot) const;
    bool SlotOfWeakLine(int line, TSlot& slot) const;

    void lbFindingsDblClick(QListWidgetItem* item);
    void lbWeakestDblClick(QListWidgetItem* item);

private:
    TShowSlot showSlot_;
    std::vector<TSlot> slots_;
    std::vector<TSlot> weakSlots_;
};
