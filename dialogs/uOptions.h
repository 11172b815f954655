#pragma once
// The settings window `fmOptions` ("Настройки"): the autofill time limit and minimum score,
// moving on after a typed letter, slot numbers, the user's own dictionaries folder, and the
// author named on the puzzle's pages; "Мои слова..." opens the author's word lists
// (dialogs/uOwnWords.h), whose changes are written at once, whatever the window's OK or Cancel. It shows what Lexigrid.ini holds; OK writes it back and
// closes the window accepted, and the caller takes the options it returns and puts them in force.
#include <QDialog>

#include "services/Options.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TfmOptions : public QDialog {
    Q_OBJECT
public:
    explicit TfmOptions(QWidget* parent = nullptr);

    QSpinBox* seAutofill;
    QSpinBox* seMinScore;  // least score of a word the autofill takes freely
    QCheckBox* cbAdvance;
    QCheckBox* cbNumbers;
    QLineEdit* edUserDictions;  // empty: the default folder, shown as the placeholder
    QLineEdit* edAuthor;        // the author named on exported and printed puzzles
    QPushButton* pnBrowse;
    QPushButton* pnDefault;
    QPushButton* pnOwnWords;  // "Мои слова...": the author's bans, scores and words
    QPushButton* pnOK;
    QPushButton* pnCancel;

    void FormShow();
    void pnBrowseClick();
    void pnOKClick();
    void pnOwnWordsClick();

    // The options as the window shows them now.
    TOptions Options() const;

protected:
    void showEvent(QShowEvent* event) override;
};

// Created on first use, owned by the main window.
extern TfmOptions* fmOptions;
