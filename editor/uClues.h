#pragma once
// The clue window "Определения": the slots across and down with their numbers, the words now
// in them (an empty cell as "·") and their clues, edited in place; the clues that lost their
// slot, kept apart until the user removes them; and a button that fills every empty clue of a
// filled slot with the first definition the ticked dictionaries give for its word. Each edit
// is one change of the crossword.
#include <QDialog>

#include <vector>

#include "puzzle/PuzzleView.h"

class QListWidget;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

class TfmClues : public QDialog {
    Q_OBJECT
public:
    explicit TfmClues(QWidget* parent = nullptr);

    QTableWidget* tbAcross;
    QTableWidget* tbDown;
    QListWidget* lbUnplaced;
    QPushButton* btFill;
    QPushButton* btRemove;  // removes the selected unplaced clue
    QPushButton* btClose;

    // Lists the crossword's slots and clues anew.
    void Fill();
    void btFillClick();
    void btRemoveClick();

private:
    void FillTable(QTableWidget* table, const std::vector<TClueLine>& lines);
    void ClueEdited(QTableWidget* table, QTableWidgetItem* item);

    TPuzzleView view_;
    bool filling_ = false;  // the tables are being filled, not edited
};
