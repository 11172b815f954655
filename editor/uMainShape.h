#pragma once
// The shape commands of the main window, the "С&етка" menu: a column or row added or removed
// at a border (also in the grid's context menu), a row or column inserted or deleted at the
// cursor, and the whole crossword moved by one cell.
#include "editor/MainFeature.h"

class QMenu;

class TShapeCommands : public TMainFeature {
public:
    explicit TShapeCommands(TfmMain& main);

    QMenu* mmAdd = nullptr;        // "&Добавить"
    QAction* mmAddSL = nullptr;
    QAction* mmAddSR = nullptr;
    QAction* mmAddSU = nullptr;
    QAction* mmAddSD = nullptr;
    QMenu* mmDelete = nullptr;     // "&Удалить"
    QAction* mmDelSL = nullptr;
    QAction* mmDelSR = nullptr;
    QAction* mmDelSU = nullptr;
    QAction* mmDelSD = nullptr;
    QAction* mmAddRow = nullptr;   // above the current row
    QAction* mmAddCol = nullptr;   // left of the current column
    QAction* N6 = nullptr;
    QAction* mmDelRow = nullptr;
    QAction* mmDelCol = nullptr;
    QAction* N7 = nullptr;
    QMenu* mmMoveAll = nullptr;    // "&Переместить Всё"
    QAction* mmMoveUp = nullptr;
    QAction* mmMoveDown = nullptr;
    QAction* mmMoveLeft = nullptr;
    QAction* mmMoveRight = nullptr;
    // The grid's context menu: the same edge commands.
    QMenu* iiAdd = nullptr;
    QAction* iiAddSL = nullptr;
    QAction* iiAddSR = nullptr;
    QAction* iiAddSU = nullptr;
    QAction* iiAddSD = nullptr;
    QMenu* iiDel = nullptr;
    QAction* iiDelSL = nullptr;
    QAction* iiDelSR = nullptr;
    QAction* iiDelSU = nullptr;
    QAction* iiDelSD = nullptr;

    void mmAddSLClick();
    void mmAddSRClick();
    void mmAddSUClick();
    void mmAddSDClick();
    void mmDelSLClick();
    void mmDelSRClick();
    void mmDelSUClick();
    void mmDelSDClick();
    void mmAddRowClick();
    void mmAddColClick();
    void mmDelRowClick();
    void mmDelColClick();
    void mmMoveUpClick();
    void mmMoveDownClick();
    void mmMoveLeftClick();
    void mmMoveRightClick();

private:
    void CreateGridMenu();
    void CreateContextItems();
};
