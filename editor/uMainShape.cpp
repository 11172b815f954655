// Selection and edge commands of the main window: Delete, Delete Text, Select All and the
// eight commands adding or removing a column or row at a border. The menu items and the
// grid's context-menu items of the same captions run the same handlers.
#include "services/uMessage.h"
#include "editor/core/GridShape.h"
#include "editor/uMain.h"
#include "editor/uNew.h"
#include "platform/StringGrid.h"

namespace {

// An addition past 150 columns or rows changes nothing and says why, as New does.
void AddEdge(TCrosswordDocument& document, TGridEdge edge) {
    bool added = false;
    {
        TCrosswordEdit edit(document);
        added = edit.MoveLines([edge](TGridCells& cells, TGridLineChange& change) {
            change = EdgeLineChange(cells, edge, true);
            return AddEdgeLine(cells, edge);
        });
    }
    if (!added)
        ShowMessage(TooLargeMessage);
}

// The cells are fitted to the window again even when the last line stays.
void RemoveEdge(TfmMain& window, TGridEdge edge) {
    {
        TCrosswordEdit edit(window.Document());
        edit.MoveLines([edge](TGridCells& cells, TGridLineChange& change) {
            change = EdgeLineChange(cells, edge, false);
            const int before = cells.ColCount() * cells.RowCount();
            RemoveEdgeLine(cells, edge);
            return cells.ColCount() * cells.RowCount() != before;
        });
    }
    window.FormResize();
}

}  // namespace

void TfmMain::mmDelClick() {
    TCrosswordEdit edit(document_);
    DeleteSelection(edit.Cells());
}

void TfmMain::mmDelTextClick() {
    TCrosswordEdit edit(document_);
    DeleteSelectionText(edit.Cells());
}

void TfmMain::mmSelectAllClick() {
    TCrosswordEdit edit(document_);
    SelectAll(edit.Cells());
}

void TfmMain::mmAddSLClick() { AddEdge(document_, TGridEdge::Left); }
void TfmMain::mmAddSRClick() { AddEdge(document_, TGridEdge::Right); }
void TfmMain::mmAddSUClick() { AddEdge(document_, TGridEdge::Top); }
void TfmMain::mmAddSDClick() { AddEdge(document_, TGridEdge::Bottom); }
void TfmMain::mmDelSLClick() { RemoveEdge(*this, TGridEdge::Left); }
void TfmMain::mmDelSRClick() { RemoveEdge(*this, TGridEdge::Right); }
void TfmMain::mmDelSUClick() { RemoveEdge(*this, TGridEdge::Top); }
void TfmMain::mmDelSDClick() { RemoveEdge(*this, TGridEdge::Bottom); }
