#pragma once
// The New crossword dialog `fmNew`: width and height of the new crossword, each a free-text
// field of up to three characters with an up-down control (1 to 150). OK checks the texts,
// asks about unsaved changes and replaces the grid by a grid of block cells with the
// untitled name. The dialog is created once and keeps its field texts between uses.
#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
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

    // Enter in either field acts as OK, Escape as Cancel; the key then reaches the field.
    void Edit1KeyPress(int key);
    void PanelOKClick();
    void PanelCancelClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateGrid(int cols, int rows);
};

extern TfmNew* fmNew;
