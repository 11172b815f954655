#pragma once
// The сканворд commands of the main window, under "С&етка" → "Ска&нворд", also in the grid's
// context menu, enabled while the crossword is a сканворд (the submenu stays shown, as Qt
// keeps the shortcuts of a submenu once hidden off): a cell made a clue cell (its arrows taken from the layout) or a letter cell
// again, the clue's arrow changed (of the upper clue, and of the lower one in a split cell),
// a cell split into two clues or joined back, the clue typed or picked (Enter, a typed letter or a
// double click on a clue cell opens it: the clue collection's short clues first, then the
// library), and a picture block made of the selection with its image, or taken away. The
// grid shows the сканворд through TScanwordCellPainter.
#include <QString>

#include <array>
#include <functional>
#include <memory>

#include "editor/MainFeature.h"
#include "editor/uMainScanwordPaint.h"
#include "puzzle/ScanwordLayout.h"

class QAction;
class QMenu;
class QPainter;
class QRect;

class TScanwordCommands : public TMainFeature {
public:
    explicit TScanwordCommands(TfmMain& main);

    QMenu* mmScanword = nullptr;        // "Ска&нворд" under "С&етка"
    QAction* mmClueCell = nullptr;      // "Клетка с &определением"
    QAction* mmLetterCell = nullptr;    // "&Буквенная клетка"
    QAction* mmClueText = nullptr;      // "&Определение..."
    QMenu* mmArrow = nullptr;           // "&Стрелка": of the upper (or only) clue
    QMenu* mmLowerArrow = nullptr;      // "Стрелка &нижнего": of the lower clue
    std::array<QAction*, kScanArrowCount> mmArrows{};
    std::array<QAction*, kScanArrowCount> mmLowerArrows{};
    QAction* mmSplit = nullptr;         // "&Два определения", check item
    QAction* mmPicture = nullptr;       // "&Картинка...": the selection becomes a picture block
    QAction* mmNoPicture = nullptr;     // "&Убрать картинку"

    void CrosswordChanged(const TCrosswordChange& change) override;

    // The grid's cell painting for a сканворд: true when the cell was painted here.
    bool PaintCell(QPainter& canvas, int col, int row, const QRect& rect, bool selected,
                   const std::function<void()>& paintLetterCell);
    // A new сканворд of that size: every cell a blank letter cell.
    void NewScanword(int cols, int rows);

    void mmClueCellClick();
    void mmLetterCellClick();
    // Opens the clue window of the current clue cell; `typed`, when given, starts the upper clue.
    void mmClueTextClick(const QString& typed = QString());
    void mmArrowClick(std::size_t clue, TScanArrow arrow);
    void mmSplitClick();
    void mmPictureClick();
    void mmNoPictureClick();
    // The selection becomes a picture block with the file's image embedded; false, and the
    // reason shown, when the file cannot be read, is too large, or the block does not fit.
    bool AddPictureFromFile(const QString& fileName);
    // «Проверить» of a сканворд: the check window with every broken rule at its cell.
    void Check();
    // "Автозаполнение" of a сканворд: its clue cells laid out and its letters filled with words
    // that have a short clue (scanword/ScanwordFill.h), within the settings' time limit.
    void AutoFill();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateItems();
    QString ImageFolder() const;

    TScanwordCellPainter painter_;
};
