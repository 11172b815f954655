#pragma once
// The grid's view of the crossword document: the grid shows the document's cells, and the
// user's cursor gestures move the document's current cell and selection (no step of the
// history: a moved cursor changes nothing of the crossword).
#include "platform/StringGrid.h"
#include "puzzle/CrosswordDocument.h"

class TDocumentGridSource : public TGridSource {
public:
    explicit TDocumentGridSource(TCrosswordDocument& document) : document_(document) {}

    const TGridCells& Cells() const override { return document_.Cells(); }
    void MoveCurrent(int col, int row, bool extend) override { document_.MoveCurrent(col, row, extend); }
    void SetSelection(const TGridRect& rect) override { document_.SetSelection(rect); }

private:
    TCrosswordDocument& document_;
};
