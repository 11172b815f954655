#pragma once
// The theme tree window `fmTheme` ("Тема"): a read-only tree of word groups built once when
// the window is created. "Слова с определениями" is always there, "Слова без определений"
// only when Dictions/Single.dic lies in the program's own folder; each has one child per
// word length 2 to 20. The popup menu folds or unfolds the whole tree; OK and Cancel close
// the window. No command of the program opens it.
#include <QDialog>
#include <QStringList>

class QAction;
class QFrame;
class QMenu;
class QTreeWidget;
class TPanelButton;

class TfmTheme : public QDialog {
    Q_OBJECT
public:
    explicit TfmTheme(QWidget* parent = nullptr);

    QTreeWidget* TV;
    QFrame* PanelParent;       // the button strip along the bottom
    TPanelButton* PanelOK;
    TPanelButton* PanelCancel;
    TPanelButton* PanelHelp;   // disabled
    QMenu* PopupMenu1;
    QAction* N1;               // "Свернуть Все"
    QAction* N2;               // "Развернуть Все"

    void FormCreate();
    void FormResize();
    void N1Click();
    void N2Click();
    void PanelOKClick();
    void PanelCancelClick();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

// The tree's lines, a tab before each child: the group without definitions when
// singleDictionaryPresent, then the group with definitions.
QStringList ThemeLines(bool singleDictionaryPresent);

// Loads tab-indented lines into the tree: the number of leading tabs is a line's depth, and
// a line becomes a child of the last line one level up (a line indented deeper than that
// hangs under the deepest node there is).
void LoadTreeFromLines(QTreeWidget* tree, const QStringList& lines);

extern TfmTheme* fmTheme;
