#pragma once
// The settings window `fmOptions` ("Настройки"): the autofill time limit, moving on after a
// typed letter, slot numbers, and the user's own dictionaries folder. It shows what
// Lexigrid.ini holds; OK writes it back and closes the window accepted, and the caller takes
// the options it returns and puts them in force.
#include <QDialog>

#include "editor/Options.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TfmOptions : public QDialog {
    Q_OBJECT
public:
    explicit TfmOptions(QWidget* parent = nullptr);

    QSpinBox* seAutofill;
    QCheckBox* cbAdvance;
    QCheckBox* cbNumbers;
    QLineEdit* edUserDictions;  // empty: the default folder, shown as the placeholder
    QPushButton* pnBrowse;
    QPushButton* pnDefault;
    QPushButton* pnOK;
    QPushButton* pnCancel;

    void FormShow();
    void pnBrowseClick();
    void pnOKClick();

    // The options as the window shows them now.
    TOptions Options() const;

protected:
    void showEvent(QShowEvent* event) override;
};

// Created on first use, owned by the main window.
extern TfmOptions* fmOptions;
