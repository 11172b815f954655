#pragma once
// The dictionary choice window `fmDic` ("Смена словаря"): one check box per dictionary of the
// catalogue it is given, rebuilt from the current marks at every showing. OK copies the boxes
// back to the catalogue; Cancel and the title bar change nothing. Enter and Esc do
// nothing of their own. The outline `sh` frames OK when the window opens and follows the
// mouse over the enabled buttons.
#include <QDialog>

#include <vector>

class QCheckBox;
class QFrame;
class QLabel;
class TOutlineShape;
class TPanelButton;
class TDictionaryCatalogue;

class TfmDic : public QDialog {
    Q_OBJECT
public:
    explicit TfmDic(TDictionaryCatalogue& catalogue, QWidget* parent = nullptr);

    QLabel* lb1;
    QLabel* lb2;
    QFrame* pnMenu;            // the button strip along the bottom
    TPanelButton* pnOK;
    TPanelButton* pnCancel;
    TPanelButton* pnHelp;      // disabled, no action
    TOutlineShape* sh;         // thin frame around the marked button
    // Built at each showing: the box at position i stands for catalogue entry i.
    std::vector<QCheckBox*> CheckBoxes;

    void FormShow();
    void FormResize();
    void pnOKClick();
    void pnCancelClick();
    void pnOKMouseMove(QWidget* sender);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The strip along the bottom, full width, then the buttons on it.
    void PlaceMenuStrip();

    TDictionaryCatalogue& catalogue_;
};

extern TfmDic* fmDic;
