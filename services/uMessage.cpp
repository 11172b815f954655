#include "services/uMessage.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSvgRenderer>

#include <algorithm>
#include <array>

#include "platform/DesignFont.h"
#include "platform/OutlineShape.h"
#include "platform/PanelButton.h"
#include "platform/WrapLabel.h"

TfmMessage* fmMessage = nullptr;

namespace uMessage {
std::uint8_t i = 1;
std::uint8_t max = 1;
int BoxAnswer = NoAnswer;
}

using uMessage::BoxAnswer;
using uMessage::NoAnswer;

namespace {

constexpr int ButtonHeight = 25;
constexpr int MaxButtons = 3;
// Space kept between the last line of the text and the row of buttons when a long text
// pushes the row down.
constexpr int TextButtonGap = 5;
// Room kept above and below the box on the screen when its text scrolls, for the desktop's
// panels and the caption bar.
constexpr int ScreenMargin = 48;
// A text never scrolls in less than this.
constexpr int LeastScrolledHeight = 60;

// The tallest the text may be on a screen of the given height, in a box whose other parts take
// `rest`: what is left of the screen.
int MostTextHeight(int screenHeight, int rest) {
    return std::max(LeastScrolledHeight, screenHeight - 2 * ScreenMargin - TfmMessage::FrameHeight - rest);
}

QPixmap QuestionPicture(qreal deviceRatio) {
    QSvgRenderer renderer(QStringLiteral(":/pictures/question.svg"));
    QPixmap picture(QSize(36, 37) * deviceRatio);
    picture.setDevicePixelRatio(deviceRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(0, 0, 36, 37));
    return picture;
}

}  // namespace

TfmMessage::TfmMessage(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setFont(DesignFont());

    // Declaration order is stacking order: the outline goes behind the panels.
    lb = new TWrapLabel(this);
    lb->setGeometry(16, 10, 268, 13);

    sh = new TOutlineShape(this);

    std::array<TPanelButton**, MaxButtons> panels{&pn1, &pn2, &pn3};
    for (int n = 0; n < MaxButtons; ++n) {
        TPanelButton* panel = new TPanelButton(this);
        panel->setTag(n + 1);
        panel->resize(75, ButtonHeight);
        connect(panel, &TPanelButton::clicked, this, &TfmMessage::PanelsClick);
        connect(panel, &TPanelButton::mouseUp, this, [this](TPanelButton* p) { PanelsMouseUp(p); });
        connect(panel, &TPanelButton::mouseMove, this, &TfmMessage::PanelsMouseMove);
        connect(panel, &TPanelButton::mouseDown, this, [this](TPanelButton* p) { PanelsMouseDown(p); });
        *panels[n] = panel;
    }
    sh->PlaceAround(pn1);

    img = new QLabel(this);
    img->setGeometry(14, 10, 36, 37);
    img->setPixmap(QuestionPicture(devicePixelRatio()));
    img->hide();

    sc = new QScrollArea(this);
    sc->setFrameShape(QFrame::NoFrame);
    sc->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sc->setFocusPolicy(Qt::NoFocus);
    sc->hide();

    SetOuterHeight(84);
}

void TfmMessage::SetOuterHeight(int outerHeight) {
    FClientHeight = std::max(1, outerHeight - FrameHeight);
}

TPanelButton* TfmMessage::Panel(int n) const {
    switch (n) {
    case 1: return pn1;
    case 2: return pn2;
    case 3: return pn3;
    default: return nullptr;
    }
}

void TfmMessage::FormKeyDown(int key) {
    using uMessage::i;
    using uMessage::max;
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        if (key == Qt::Key_Left)
            --i;
        else
            ++i;
        if (i < 1)
            i = max;
        if (i > max)
            i = 1;
    }
    if (TPanelButton* current = Panel(i))
        sh->MoveLeftTo(current);
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        BoxAnswer = i;
        done(QDialog::Accepted);
    } else if (key == Qt::Key_Escape) {
        BoxAnswer = 0;
        done(QDialog::Rejected);
    }
}

void TfmMessage::PanelsClick(TPanelButton* sender) {
    BoxAnswer = sender->tag();
    done(QDialog::Accepted);
}

void TfmMessage::PanelsMouseUp(TPanelButton* sender) {
    PanelsMouseMove(sender);
    sh->show();
}

void TfmMessage::FormShow() {
    pn1->move(pn1->x(), pn2->y());
    pn3->move(pn3->x(), pn2->y());
    sh->PlaceAround(pn1);
    // A box closed by a key while a panel was held never saw the release that shows the
    // outline again.
    sh->show();
    uMessage::i = 1;
}

void TfmMessage::PanelsMouseMove(TPanelButton* sender) {
    uMessage::i = static_cast<std::uint8_t>(sender->tag());
    sh->MoveLeftTo(sender);
}

void TfmMessage::PanelsMouseDown(TPanelButton* sender) {
    uMessage::i = static_cast<std::uint8_t>(sender->tag());
    sh->hide();
}

// Every key goes to the box's own rules; the dialog's built-in Enter and Escape handling
// would close it without an answer of ours.
void TfmMessage::keyPressEvent(QKeyEvent* event) { FormKeyDown(event->key()); }

void TfmMessage::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void CreateMessageBox() {
    if (!fmMessage)
        fmMessage = new TfmMessage();
}

int RunMessageBox(const QString& caption, const QString& text, const QString& buttons,
                  int boxWidth, int buttonWidth) {
    CreateMessageBox();
    TfmMessage& box = *fmMessage;
    const int W = boxWidth;
    const int B = buttonWidth;

    // A leading marker chooses the alignment and shows as a blank, keeping the text's length.
    QString shown = text;
    Qt::Alignment alignment = Qt::AlignHCenter;
    if (!shown.isEmpty()) {
        const QChar marker = shown.front();
        if (marker == u'^' || marker == u'<' || marker == u'>') {
            alignment = marker == u'<' ? Qt::AlignLeft : marker == u'>' ? Qt::AlignRight : Qt::AlignHCenter;
            shown[0] = u' ';
        }
    }

    box.setWindowTitle(caption);
    box.lb->setAlignment(alignment | Qt::AlignTop);
    box.lb->setText(shown);
    // W - 32 is the text's width beside a label at 16; a label standing further right (beside
    // the picture) is narrowed so its text wraps inside the box instead of running off its edge.
    const int labelWidth = std::max(1, std::min(W - 32, W - box.lb->x() - 16));
    box.lb->resize(labelWidth, box.lb->heightForWidth(labelWidth));
    const int screenHeight = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry().height()
                                                              : 768;
    const int mostText = MostTextHeight(screenHeight, box.clientHeight() - (box.pn2->y() - box.lb->y()) + TextButtonGap);
    const QPoint textAt = box.lb->pos();
    const bool scrolls = box.lb->height() > mostText;
    if (scrolls) {
        // The text scrolls in its own place, narrowed by the scroll bar.
        const int barWidth = box.sc->verticalScrollBar()->sizeHint().width();
        const int narrowed = std::max(1, labelWidth - barWidth);
        box.sc->setWidget(box.lb);
        box.lb->resize(narrowed, box.lb->heightForWidth(narrowed));
        box.sc->setGeometry(textAt.x(), textAt.y(), labelWidth, mostText);
        box.sc->verticalScrollBar()->setValue(0);
        box.sc->show();
    }
    const QRect textRect = scrolls ? box.sc->geometry() : box.lb->geometry();

    std::array<QString, MaxButtons> captions;
    int n = 1;
    for (const QChar ch : buttons) {
        if (ch == u'|')
            ++n;
        else if (n <= MaxButtons)
            captions[n - 1].append(ch);
    }
    // Texts after the third are dropped; the box then shows the first three.
    const int count = std::min(n, MaxButtons);

    const int h = B / 2;
    std::array<int, MaxButtons> lefts{};
    switch (count) {
    case 1:
        lefts = {W / 2 - h, 0, 0};
        break;
    case 2:
        lefts = {W / 4 - h, (3 * W) / 4 - h, 0};
        break;
    default:
        lefts = {W / 4 - h - 20, (2 * W) / 4 - h, (3 * W) / 4 - h + 20};
        break;
    }
    for (int k = 1; k <= MaxButtons; ++k) {
        TPanelButton* panel = box.Panel(k);
        panel->setCaption(captions[k - 1]);
        panel->setHint(captions[k - 1]);
        panel->setGeometry(lefts[k - 1], panel->y(), B, ButtonHeight);
        panel->setVisible(k <= count);
    }

    // A text longer than the design's lines pushes the buttons down and the box grows with it,
    // so no line hides behind the buttons.
    int clientHeight = box.clientHeight();
    const int overlap = textRect.bottom() + 1 + TextButtonGap - box.pn2->y();
    if (overlap > 0) {
        box.pn2->move(box.pn2->x(), box.pn2->y() + overlap);
        clientHeight += overlap;
    }
    box.setFixedSize(W, clientHeight);

    uMessage::max = static_cast<std::uint8_t>(count);
    BoxAnswer = NoAnswer;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        box.move(screen->availableGeometry().center() - QPoint(W / 2, clientHeight / 2));
    box.exec();
    if (scrolls) {
        // The entry points place the label in the box itself: it goes back there.
        box.sc->takeWidget();
        box.sc->hide();
        box.lb->setParent(&box);
        box.lb->move(textAt);
        box.lb->lower();
        box.lb->show();
    }
    return BoxAnswer == NoAnswer ? 0 : BoxAnswer;
}

void ShowMessage(const QString& text) {
    CreateMessageBox();
    fmMessage->SetOuterHeight(84);
    fmMessage->lb->move(16, fmMessage->lb->y());
    fmMessage->pn2->move(fmMessage->pn2->x(), 30);
    fmMessage->img->hide();
    RunMessageBox(QStringLiteral("Gridvale"), text, QStringLiteral("OK"), 300, 80);
}

int ShowMessageFull(const QString& caption, const QString& text, const QString& buttons,
                    int boxWidth, int buttonWidth) {
    CreateMessageBox();
    fmMessage->lb->move(16, 10);
    fmMessage->SetOuterHeight(84);
    fmMessage->pn2->move(fmMessage->pn2->x(), 30);
    fmMessage->img->hide();
    return RunMessageBox(caption, text, buttons, boxWidth, buttonWidth);
}

int WantSave(const QString& fileName) {
    CreateMessageBox();
    fmMessage->SetOuterHeight(122);
    fmMessage->img->show();
    fmMessage->lb->move(63, fmMessage->lb->y());
    fmMessage->pn2->move(fmMessage->pn2->x(), 63);
    return RunMessageBox(QStringLiteral("Gridvale"),
                         QStringLiteral("<Сохранить изменения в ") + fileName + QStringLiteral(" ?"),
                         QStringLiteral("Да|Нет|Отмена"), 300, 75);
}
