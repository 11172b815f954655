/*
 * Asks for the width and height of a new crossword and passes a checked size to its owner. The OK
 * button and the Enter key in either field both end in PanelOKClick, which has CheckNewGridSize
 * judge the two texts, then calls MayReplace and OnCreate and closes the dialog. The owner sets
 * these two callbacks from outside; an unset MayReplace counts as consent, and an unset OnCreate
 * makes nothing.
 */
#include "editor/uNew.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include "services/uHelp.h"
#include "services/uMessage.h"
#include "grid/GridRules.h"
#include "editor/core/NewGridSize.h"
#include "platform/DesignFont.h"
#include "platform/PanelButton.h"
#include "platform/UpDown.h"
#include "platform/WaitCursor.h"

TfmNew* fmNew = nullptr;

const QString TooLargeMessage = QStringLiteral("Ошибка. Размер больше, чем 150x150. Сделайте поменьше");

namespace {

// Three characters are enough for 150 but also let in 999 or letters, so the length limit does not
// replace the check at OK.
constexpr int FieldLength = 3;
constexpr int StartSide = 10;

// The busy cursor and the disabled dialog, for as long as the grid is being rebuilt.
class BusyWindow {
public:
    explicit BusyWindow(QWidget* window) : window_(window) { window_->setEnabled(false); }
    ~BusyWindow() { window_->setEnabled(true); }
    BusyWindow(const BusyWindow&) = delete;
    BusyWindow& operator=(const BusyWindow&) = delete;

private:
    TWaitCursor wait_;  // first in, last out: the cursor spans the disabled time
    QWidget* window_;
};

QLineEdit* SizeField(QWidget* parent, const QRect& geometry) {
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(geometry);
    edit->setMaxLength(FieldLength);
    return edit;
}

TUpDown* SizeUpDown(QWidget* parent, QLineEdit* edit, const QString& hint, bool arrowKeys) {
    auto* upDown = new TUpDown(parent);
    upDown->SetRange(1, kMaxGridSide);
    upDown->SetAssociate(edit);
    upDown->SetPosition(StartSide);
    upDown->SetHint(hint);
    upDown->SetArrowKeys(arrowKeys);
    return upDown;
}

TPanelButton* Panel(QWidget* parent, const QString& caption, int top) {
    auto* panel = new TPanelButton(parent);
    panel->setCaption(caption);
    panel->setGeometry(160, top, 73, 25);
    return panel;
}

}  // namespace

TfmNew::TfmNew(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Новый кроссворд"));
    setFont(DesignFont());
    setFixedSize(240, 101);

    GroupBox1 = new QGroupBox(QStringLiteral("Размер"), this);
    GroupBox1->setGeometry(8, 4, 141, 89);
    Label1 = new QLabel(QStringLiteral("Ширина"), GroupBox1);
    Label1->setGeometry(12, 26, 50, 16);
    Edit1 = SizeField(GroupBox1, QRect(66, 23, 45, 21));
    UpDown1 = SizeUpDown(GroupBox1, Edit1, QStringLiteral("Ширина"), true);
    Label2 = new QLabel(QStringLiteral("Высота"), GroupBox1);
    Label2->setGeometry(12, 58, 50, 16);
    Edit2 = SizeField(GroupBox1, QRect(66, 55, 45, 21));
    UpDown2 = SizeUpDown(GroupBox1, Edit2, QStringLiteral("Высота"), false);

    PanelOK = Panel(this, QStringLiteral("OK"), 10);
    SetBoldCaption(PanelOK);
    PanelCancel = Panel(this, QStringLiteral("Отмена"), 39);
    PanelHelp = Panel(this, QStringLiteral("Помощь"), 68);

    connect(PanelOK, &TPanelButton::clicked, this, &TfmNew::PanelOKClick);
    connect(PanelHelp, &TPanelButton::clicked, this, [this] { ShowManualOver(this, QStringLiteral("files")); });
    connect(PanelCancel, &TPanelButton::clicked, this, &TfmNew::PanelCancelClick);
    Edit1->installEventFilter(this);
    Edit2->installEventFilter(this);
}

// Acts on the key before the field sees it. The base class's result is returned rather than true,
// so handling Enter or Escape here does not swallow the key.
bool TfmNew::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == Edit1 || watched == Edit2) && event->type() == QEvent::KeyPress)
        Edit1KeyPress(static_cast<QKeyEvent*>(event)->key());
    return QDialog::eventFilter(watched, event);
}

void TfmNew::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Runs at each show, so a position the user dragged the dialog to is not kept. The available
    // area leaves out the taskbar. With an area of 1920 by 1040 from 0,0 its centre is 959,519,
    // the dialog's own is 119,50, and it moves to 840,469.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfmNew::Edit1KeyPress(int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        PanelOKClick();
    else if (key == Qt::Key_Escape)
        PanelCancelClick();
}

void TfmNew::PanelOKClick() {
    const TNewSize size = CheckNewGridSize(Edit1->text().toStdString(), Edit2->text().toStdString());
    // A refused size returns before accept, so the dialog stays open with both texts in place to
    // be corrected.
    if (size.check == TNewSizeCheck::NotInteger) {
        ShowMessage(QStringLiteral("'%1' is not a valid integer value").arg(QString::fromStdString(size.badText)));
        return;
    }
    if (size.check == TNewSizeCheck::TooLarge) {
        ShowMessage(TooLargeMessage);
        return;
    }
    // MayReplace is asked before BusyWindow exists, so its prompt appears over an enabled dialog
    // with the normal cursor.
    if ((!MayReplace || MayReplace()) && OnCreate) {
        BusyWindow busy(this);
        OnCreate(size.cols, size.rows);
    }
    // Also reached when MayReplace said no: the dialog closes and no crossword is made, so an
    // accepted result does not prove that one was. BusyWindow's scope has ended by now, and the
    // dialog is enabled again.
    accept();
}

void TfmNew::PanelCancelClick() { reject(); }
