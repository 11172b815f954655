/*
 * Offers the catalogue's dictionaries as check boxes and writes the ticks back on OK. The
 * constructor makes the fixed parts once; FormShow rebuilds the boxes and fits the window's height
 * to them, and the resize that follows puts the button strip at the new bottom. Boxes and entries
 * are matched by position alone, so the catalogue must keep its order and count while the window
 * is open. Mouse moves over buttons and boxes meet in pnOKMouseMove, which places the outline.
 */
#include "search/uDic.h"

#include <QByteArray>
#include <QCheckBox>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>

#include "platform/OutlineShape.h"
#include "platform/PanelButton.h"
#include "search/WindowLook.h"
#include "search/core/DictionaryCatalogue.h"

TfmDic* fmDic = nullptr;

namespace {

constexpr int ClientWidth = 273;
constexpr int MenuHeight = 30;
constexpr int ButtonWidth = 80;
constexpr int ButtonHeight = 25;
constexpr int ButtonTop = 2;
// The boxes stand in a column: 45 pixels above the first, 20 per box, and 35 below the last
// for the margin and the button strip.
constexpr int BoxLeft = 10;
constexpr int FirstBoxTop = 45;
constexpr int BoxStep = 20;
constexpr int BelowBoxes = 35;

// The left edge stays 0 here because FormResize sets it for each button. The strip is the parent
// and so owns the button.
TPanelButton* StripButton(QWidget* strip, const QString& caption) {
    auto* button = new TPanelButton(strip);
    button->setCaption(caption);
    button->setGeometry(0, ButtonTop, ButtonWidth, ButtonHeight);
    return button;
}

}  // namespace

// The catalogue is held by reference and must outlive the window.
TfmDic::TfmDic(TDictionaryCatalogue& catalogue, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      catalogue_(catalogue) {
    setWindowTitle(QStringLiteral("Смена словаря"));
    setFont(DesignFont());

    lb1 = new QLabel(QStringLiteral("Выберите активные словари."), this);
    lb1->setGeometry(8, 8, 257, 13);
    lb2 = new QLabel(QStringLiteral("Поиск слов будет вестись только в них."), this);
    lb2->setGeometry(8, 24, 249, 13);

    pnMenu = new QFrame(this);
    pnMenu->setFrameShape(QFrame::NoFrame);
    // Created first in the strip, so it stands behind the buttons and only its pen shows.
    sh = new TOutlineShape(pnMenu);
    pnOK = StripButton(pnMenu, QStringLiteral("OK"));
    pnCancel = StripButton(pnMenu, QStringLiteral("Отмена"));
    pnHelp = StripButton(pnMenu, QStringLiteral("Помощь"));
    SetGreyCaption(pnHelp);
    pnHelp->setEnabled(false);

    connect(pnOK, &TPanelButton::clicked, this, &TfmDic::pnOKClick);
    connect(pnCancel, &TPanelButton::clicked, this, &TfmDic::pnCancelClick);
    for (TPanelButton* button : {pnOK, pnCancel, pnHelp})
        connect(button, &TPanelButton::mouseMove, this, [this](TPanelButton* b) { pnOKMouseMove(b); });

    setFixedSize(ClientWidth, FirstBoxTop + BelowBoxes);
    // Called directly because Qt holds back the resize event of a hidden window until it is shown,
    // and OK needs its place before the outline is put around it.
    PlaceMenuStrip();
    sh->PlaceAround(pnOK);
}

void TfmDic::PlaceMenuStrip() {
    pnMenu->setGeometry(0, height() - MenuHeight, width(), MenuHeight);
    FormResize();
}

void TfmDic::FormShow() {
    // Deleting a child also takes it off its parent's list, so Qt does not delete it again. The
    // pointers dangle from here until the vector is cleared.
    for (QCheckBox* box : CheckBoxes)
        delete box;
    CheckBoxes.clear();

    const std::vector<TCatalogueEntry>& entries = catalogue_.Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The caption's bytes are decoded as a file name, by the encoding Qt uses for the file
        // system.
        auto* box = new QCheckBox(QFile::decodeName(QByteArray::fromStdString(entries[i].Caption)), this);
        box->setChecked(entries[i].Ticked);
        box->setGeometry(BoxLeft, FirstBoxTop + BoxStep * static_cast<int>(i), ClientWidth - BoxLeft,
                         box->sizeHint().height());
        // Without tracking, Qt reports mouse moves only while a button is held down, and the
        // outline would not react to hovering.
        box->setMouseTracking(true);
        box->installEventFilter(this);
        // A child added to a window that is already visible stays hidden until it is shown itself.
        box->show();
        CheckBoxes.push_back(box);
    }
    // Three dictionaries put boxes at 45, 65 and 85 and make the window 45 + 60 + 35 = 140 high,
    // with the strip starting at 110.
    setFixedSize(ClientWidth, FirstBoxTop + BoxStep * static_cast<int>(entries.size()) + BelowBoxes);
    // The last showing may have left the outline at another button.
    sh->PlaceAround(pnOK);
}

// Cancel stands in the middle, OK in the middle of the space to its left, and Help as far from
// Cancel as OK is from the left edge. With a width of 273 and buttons of 80, Cancel is at 136 - 40
// = 96, OK at 48 - 40 = 8 and Help at 136 + 40 + 8 = 184. Cancel must be moved first, since the
// others are worked out from it.
void TfmDic::FormResize() {
    const int W = pnMenu->width();
    pnCancel->move(W / 2 - pnCancel->width() / 2, pnCancel->y());
    pnOK->move(pnCancel->x() / 2 - pnOK->width() / 2, pnOK->y());
    pnHelp->move(W / 2 + pnCancel->width() / 2 + pnOK->x(), pnHelp->y());
}

void TfmDic::pnOKClick() {
    for (std::size_t i = 0; i < CheckBoxes.size(); ++i)
        catalogue_.SetTicked(i, CheckBoxes[i]->isChecked());
    accept();
}

void TfmDic::pnCancelClick() { reject(); }

// A disabled button leaves the outline where it is. A sender that is no button, here a check box,
// takes the keyboard focus and sends the outline back to OK.
void TfmDic::pnOKMouseMove(QWidget* sender) {
    if (auto* button = qobject_cast<TPanelButton*>(sender)) {
        if (button->isEnabled())
            sh->MoveLeftTo(button);
        return;
    }
    sender->setFocus(Qt::MouseFocusReason);
    sh->MoveLeftTo(pnOK);
}

void TfmDic::showEvent(QShowEvent* event) {
    // A spontaneous show comes from the window system, as when a minimised window is restored;
    // rebuilding the boxes then would lose ticks not yet confirmed. FormShow runs before the
    // centring because it settles the height.
    if (!event->spontaneous()) {
        FormShow();
        CentreOnScreen(this);
    }
    QDialog::showEvent(event);
}

void TfmDic::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    PlaceMenuStrip();
}

// Enter and Esc close nothing here: only OK, Cancel and the title bar do.
void TfmDic::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // Returning here keeps QDialog from rejecting on Esc and from pressing a default button on
        // Enter.
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

bool TfmDic::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (auto* box = qobject_cast<QCheckBox*>(watched))
            pnOKMouseMove(box);
    }
    // The move is only observed: the event goes on to QDialog's filter, whose answer decides
    // whether the box receives it.
    return QDialog::eventFilter(watched, event);
}
