#pragma once
// The New crossword dialog `fmNew`: width and height of the new crossword, each a free-text
// field of up to three characters with an up-down control (1 to 150), and below them which
// kind it is, a classic crossword or a сканворд. OK checks the texts and
// hands the size to its owner, which asks about unsaved changes and makes the new crossword.
// The dialog is created once and keeps its field texts between uses.
#include <QDialog>
#include <QString>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TPanelButton;
class TUpDown;

// Shown when a crossword would exceed 150 columns or rows: by New, and by the commands that
// add a column or row at a border.
extern const QString TooLargeMessage;

class TfmNew : public QDialog {
    Q_OBJECT
public:
    explicit TfmNew(QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    QLabel* Label1;
    QLineEdit* Edit1;  // width
    TUpDown* UpDown1;
    QLabel* Label2;
    QLineEdit* Edit2;  // height
    TUpDown* UpDown2;
    TPanelButton* PanelOK;
    TPanelButton* PanelCancel;
    TPanelButton* PanelHelp;  // the manual at the files' section
    // Which kind of crossword New makes: the classic one (as it starts) or a сканворд.
    QRadioButton* KindCrossword;
    QRadioButton* KindScanword;
    bool ScanwordChosen() const;

    // OK with a sound size asks MayReplace (the owner's save prompt), then, unless it said no,
    // has OnCreate make the crossword while the dialog waits; then the dialog closes.
    std::function<bool()> MayReplace;
    std::function<void(int cols, int rows)> OnCreate;

    // Enter in either field acts as OK, Escape as Cancel; the key then reaches the field.
    void Edit1KeyPress(int key);
    void PanelOKClick();
    void PanelCancelClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

extern TfmNew* fmNew;
