#pragma once
// The window «Свойства кроссворда»: the puzzle's title, author, copyright, publisher, date and
// notes, edited together and given back as one set of details. An empty title stands for the
// file's name and an empty author for the one of the settings window: both are shown greyed
// in their empty fields.
#include <QDialog>

#include "puzzle/PuzzleDetails.h"

class QLineEdit;
class QPlainTextEdit;
class TCrosswordDocument;

class TfmPuzzleDetails : public QDialog {
    Q_OBJECT
public:
    // fileTitle and settingsAuthor are what stands for an empty title and author.
    TfmPuzzleDetails(const TPuzzleDetails& details, const QString& fileTitle, const QString& settingsAuthor,
                     QWidget* parent = nullptr);

    // The details as the fields hold them, each bounded as the document keeps it; fields of a
    // later version that the window does not show are kept as they came.
    TPuzzleDetails Details() const;

    QLineEdit* edTitle;
    QLineEdit* edAuthor;
    QLineEdit* edCopyright;
    QLineEdit* edPublisher;
    QLineEdit* edDate;
    QPlainTextEdit* edNotes;

private:
    TPuzzleDetails given_;
};

// The command: the window over `parent` for the document's details; when the user takes them
// and they changed, they become the crossword's in one step of its history.
void EditPuzzleDetails(QWidget* parent, TCrosswordDocument& document, const QString& fileTitle,
                       const QString& settingsAuthor);
