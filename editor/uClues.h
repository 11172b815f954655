#pragma once
// The clue window "Определения": the slots across and down with their numbers, the words now
// in them (an empty cell as "·") and their clues, edited in place; the clues offered for the
// chosen slot (the author's library first, then the dictionaries' definitions phrased as
// clues), taken by a double click; the clues that lost their slot, kept apart until the user
// removes them; and a button that gives every empty clue of a filled slot its first offer.
// Each edit is one change of the crossword; every clue written or taken goes to the library.
// The window opens where and as large as it was last closed; its rows are compact and the box
// of clues without a place shows only while there are some, so the lists get the room.
#include <QDialog>

#include <string>
#include <vector>

#include "clues/ClueChoice.h"
#include "puzzle/PuzzleView.h"

class QListView;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStringListModel;
class QTableView;
class TClueTableModel;
class TCrosswordDocument;

class TfmClues : public QDialog {
    Q_OBJECT
public:
    // The window edits the document's clues; the document must outlive it.
    explicit TfmClues(TCrosswordDocument& document, QWidget* parent = nullptr);

    QTableView* tbAcross;
    QTableView* tbDown;
    QListWidget* lbOffers;    // the chosen slot's offered clues
    QListView* lbUnplaced;
    QPushButton* btFill;
    QPushButton* btRemove;  // removes the selected unplaced clue
    QPushButton* btClose;
    QWidget* gbUnplaced;    // the box of the clues without a place

    // Lists the crossword's slots and clues anew.
    void Fill();
    void btFillClick();
    void btRemoveClick();
    // Lists the offers for the current row of the table.
    void ShowOffers(QTableView* table);
    // Makes the offer the chosen slot's clue.
    void lbOffersDoubleClick(QListWidgetItem* item);

    // The key of the window's geometry in Lexigrid.ini.
    static const QString GeometryKey;

protected:
    void done(int result) override;

private:
    std::string SetClue(const TClueLine& line, const std::string& text);
    TClueSources Sources(std::vector<std::string>& messages) const;

    TCrosswordDocument& document_;
    TClueTableModel* acrossModel_;
    TClueTableModel* downModel_;
    QStringListModel* unplacedModel_;
    TPuzzleView view_;
    QTableView* offersFor_ = nullptr;  // the table whose current row the offers are for
    int offersRow_ = -1;
};
