// Selection and edge commands of the main window: Delete, Delete Text, Select All and the
// eight commands adding or removing a column or row at a border. The menu items and the
// grid's context-menu items of the same captions run the same handlers.
#include "dialogs/uMessage.h"
#include "editor/core/GridShape.h"
#include "editor/uMain.h"
#include "editor/uNew.h"
#include "platform/StringGrid.h"

namespace {

// An addition past 150 columns or rows changes nothing and says why, as New does.
void AddEdge(TfmMain& window, TGridEdge edge) {
    bool added = false;
    TGridLineChange change;
    window.BeginChange();
    window.SG->Edit([&](TGridCells& cells) {
        change = EdgeLineChange(cells, edge, true);
        added = AddEdgeLine(cells, edge);
    });
    if (added) {
        window.FormResize();
        emit window.GridLinesChanged(change);
    }
    window.EndChange();
    if (!added)
        ShowMessage(TooLargeMessage);
}

void RemoveEdge(TfmMain& window, TGridEdge edge) {
    bool removed = false;
    TGridLineChange change;
    window.BeginChange();
    window.SG->Edit([&](TGridCells& cells) {
        change = EdgeLineChange(cells, edge, false);
        const int before = cells.ColCount() * cells.RowCount();
        RemoveEdgeLine(cells, edge);
        removed = cells.ColCount() * cells.RowCount() != before;
    });
    window.FormResize();
    if (removed)
        emit window.GridLinesChanged(change);
    window.EndChange();
}

}  // namespace

void TfmMain::mmDelClick() {
    BeginChange();
    SG->Edit(DeleteSelection);
    EndChange();
}

void TfmMain::mmDelTextClick() {
    BeginChange();
    SG->Edit(DeleteSelectionText);
    EndChange();
}

void TfmMain::mmSelectAllClick() { SG->Edit(SelectAll); }

void TfmMain::mmAddSLClick() { AddEdge(*this, TGridEdge::Left); }
void TfmMain::mmAddSRClick() { AddEdge(*this, TGridEdge::Right); }
void TfmMain::mmAddSUClick() { AddEdge(*this, TGridEdge::Top); }
void TfmMain::mmAddSDClick() { AddEdge(*this, TGridEdge::Bottom); }
void TfmMain::mmDelSLClick() { RemoveEdge(*this, TGridEdge::Left); }
void TfmMain::mmDelSRClick() { RemoveEdge(*this, TGridEdge::Right); }
void TfmMain::mmDelSUClick() { RemoveEdge(*this, TGridEdge::Top); }
void TfmMain::mmDelSDClick() { RemoveEdge(*this, TGridEdge::Bottom); }
