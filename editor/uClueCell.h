#pragma once
// The clue window of a сканворд's clue cell: for its clue (or each of the two of a split
// cell) the answer its arrow leads to, a field to type the clue in with the clues offered for
// a whole answer (the clue collection's short clues first, then the author's library), and
// how the clue prints in a cell of 10 mm (its size, or that it does not fit). A click on an
// offer puts it in the field. OK writes the texts back.
#include <QDialog>
#include <QString>

#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;

// What the window shows of one clue, and what it gives back.
struct TClueCellEntry {
    QString Caption;                // "Определение", or "Верхнее" / "Нижнее" of a split cell
    QString Answer;                 // the run's letters, "·" for one not written, or why there is none
    std::vector<std::string> Offers;  // UTF-8
    QString Text;                   // the clue as it stands, and as the author leaves it
    bool Split = false;             // whether it stands in half a cell
};

class TfmClueCell : public QDialog {
    Q_OBJECT
public:
    // `typedStart`: the upper clue's text ends with the key the author typed in the grid, and
    // typing goes on after it (else the field's text is selected, to be typed over).
    TfmClueCell(std::vector<TClueCellEntry> entries, bool typedStart, QWidget* parent = nullptr);

    // The texts as the author left them, in the cell's order.
    std::vector<QString> Texts() const;
    // The field, the offers and the fit of the clue (for the tests).
    QLineEdit* Field(std::size_t index) const { return fields_.at(index); }
    QListWidget* Offers(std::size_t index) const { return offers_.at(index); }
    QLabel* Fit(std::size_t index) const { return fits_.at(index); }

protected:
    // The upper clue's field takes the keys when the window comes up.
    bool event(QEvent* event) override;

private:
    void ShowFit(std::size_t index);

    std::vector<TClueCellEntry> entries_;
    bool typedStart_ = false;
    std::vector<QLineEdit*> fields_;
    std::vector<QListWidget*> offers_;
    std::vector<QLabel*> fits_;
};

// The line of how a clue prints in a printed cell of 10 mm, in the clue's place there.
QString ClueFitLine(const QString& text, std::size_t index, std::size_t count);
