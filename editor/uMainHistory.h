#pragma once
// The edit history commands of the main window: Undo and Redo at the head of "&Правка" and
// on the toolbar, enabled while there is something to undo or redo.
#include "editor/MainFeature.h"

class THistoryCommands : public TMainFeature {
public:
    explicit THistoryCommands(TfmMain& main);

    QAction* mmUndo = nullptr;     // enabled while there is something to undo
    QAction* mmRedo = nullptr;     // enabled while there is something to redo

    void CrosswordChanged(const TCrosswordChange& change) override;

    void mmUndoClick();
    void mmRedoClick();
};
