#pragma once
// The dialog of one of the author's own words ("Моё слово"): the word, its score 0-100 and its
// clue, for "Добавить слово..." of the search windows and for the list of "Настройки". OK
// checks the word and the clue as the lists do and says what is wrong, keeping the dialog open.
#include <QDialog>

#include "wordlists/OwnWords.h"

class QLineEdit;
class QSpinBox;

class TfmOwnWord : public QDialog {
    Q_OBJECT
public:
    // Shows the word's entry (its word cp1251, may be empty); the word is fixed when
    // wordFixed, as when a listed word is given its score.
    TfmOwnWord(QWidget* parent, const TOwnWord& word, bool wordFixed);

    QLineEdit* edWord;
    QSpinBox* seScore;
    QLineEdit* edClue;

    void pnOKClick();
    // What the dialog holds, checked by the last OK: Kind Scored, the word in capitals.
    const TOwnWord& Word() const { return word_; }

private:
    TOwnWord word_;
};

// Runs the dialog; true with the word when it was accepted.
bool AskOwnWord(QWidget* parent, TOwnWord& word, bool wordFixed);
