/*
 * Shows a frameless about box that does for itself what a title bar would: its caption strip drags
 * the window. The constructor builds the controls at fixed places and ends with FormCreate, which
 * gives them their texts, some of them unscrambled from byte tables, and sizes the labels to fit.
 * A fresh show goes through FormShow, which restores the size and centres the window. Enter and
 * Escape close the box whichever control has the focus, while the OK button first folds the window
 * to nothing. The two links hand their targets to the shell.
 */
#include "dialogs/uAbout.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include <algorithm>
#include <functional>

#include "dialogs/HomeLinks.h"
#include "platform/Cool.h"
#include "platform/DesignFont.h"
#include "platform/Hint.h"
#include "platform/OutlineShape.h"
#include "platform/PanelButton.h"
#include "platform/Shell.h"
#include "platform/Text.h"
#include "resources/Pictures.h"

TfmAbout* fmAbout = nullptr;

namespace {

constexpr char ScrambleKey = static_cast<char>(0xA5);
constexpr int ClientWidth = 320;
constexpr int ClientHeight = 200;
constexpr int MaxMailAddress = 1024;
// Pixels one closing step takes off the window. It is even, so that moving the near edge by half
// of it keeps the window's centre in place, and it must stay positive for the folding loops to
// end.
constexpr int FoldStep = 6;
const QString Version = QStringLiteral(LEXIGRID_VERSION);
const QColor CaptionBlue(0, 0, 255);
const QColor TextRed(255, 0, 0);
const QColor LinkBlue(0, 0, 255);

// The stored texts (cp1251, scrambled with ScrambleKey).
// "Версия "
constexpr unsigned char ScrambledVersionLead[] = {0x67, 0x40, 0x55, 0x54, 0x4D, 0x5A, 0x85};
// "© Команда Lexigrid"
constexpr unsigned char ScrambledLine4[] = {0x0C, 0x85, 0x6F, 0x4B, 0x49, 0x45, 0x48, 0x41, 0x45,
                                            0x85, 0xE9, 0xC0, 0xDD, 0xCC, 0xC2, 0xD7, 0xCC, 0xC1};
// "Автор:"
constexpr unsigned char ScrambledAutorLabel[] = {0x65, 0x47, 0x57, 0x4B, 0x55, 0x9F};
// "Сайт:"
constexpr unsigned char ScrambledWWWLabel[] = {0x74, 0x45, 0x4C, 0x57, 0x9F};
// "Почта:"
constexpr unsigned char ScrambledMailLabel[] = {0x6A, 0x4B, 0x52, 0x57, 0x45, 0x9F};
// "Команда Lexigrid"
constexpr unsigned char ScrambledAutor[] = {0x6F, 0x4B, 0x49, 0x45, 0x48, 0x41, 0x45, 0x85,
                                            0xE9, 0xC0, 0xDD, 0xCC, 0xC2, 0xD7, 0xCC, 0xC1};
// "Открыть в браузере "
constexpr unsigned char ScrambledWWWHintLead[] = {0x6B, 0x57, 0x4F, 0x55, 0x5E, 0x57, 0x59,
                                                  0x85, 0x47, 0x85, 0x44, 0x55, 0x45, 0x56,
                                                  0x42, 0x40, 0x55, 0x40, 0x85};
// "Написать письмо на адрес "
constexpr unsigned char ScrambledMailHintLead[] = {0x68, 0x45, 0x4A, 0x4D, 0x54, 0x45, 0x57,
                                                   0x59, 0x85, 0x4A, 0x4D, 0x54, 0x59, 0x49,
                                                   0x4B, 0x85, 0x48, 0x45, 0x85, 0x45, 0x41,
                                                   0x55, 0x40, 0x54, 0x85};

template <std::size_t N>
QString Unscrambled(const unsigned char (&stored)[N]) {
    // The tables carry no closing zero, so the length has to come from the array's type.
    return ToQt(UnscrambleText(std::string(reinterpret_cast<const char*>(stored), N)));
}

// The design gives positive font heights: the height of a line, accents and descenders
// included. Takes the largest pixel size whose line fits in it.
QFont WithLineHeight(QFont font, int lineHeight) {
    // Going down from lineHeight, the first size that fits is the largest one. A lineHeight of 1
    // or less skips the loop and gets one pixel, since Qt takes no pixel size below that.
    for (int pixels = lineHeight; pixels > 1; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).height() <= lineHeight)
            return font;
    }
    font.setPixelSize(1);
    return font;
}

// The size is settled before bold is set, so the bold weight takes no part in the fit.
QFont BoldSans(int lineHeight) {
    QFont font = WithLineHeight(DesignFace(), lineHeight);
    font.setBold(true);
    return font;
}

// Labels paint with WindowText and line edits with Text; setting both roles serves either kind.
void SetTextColor(QWidget* control, const QColor& color) {
    QPalette colors = control->palette();
    colors.setColor(QPalette::WindowText, color);
    colors.setColor(QPalette::Text, color);
    control->setPalette(colors);
}

// A label that reports presses and moves: the caption strip.
class TCaptionStrip : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void(const QPoint&)> OnMouseDown;
    std::function<void(const QPoint&, Qt::MouseButtons)> OnMouseMove;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (OnMouseDown)
            OnMouseDown(event->position().toPoint());
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        // The window may have moved since this event's position was taken; where the pointer
        // stands on the strip now follows from the window's present place.
        if (OnMouseMove)
            OnMouseMove(mapFromGlobal(event->globalPosition().toPoint()), event->buttons());
    }
};

// A read-only line that does not select its text when it gets the focus.
class TPlainEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    // The base class does the selecting, so deselect has to come after it.
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        deselect();
    }
};

QLabel* AddLabel(QWidget* parent, int left, int top, const QFont& font, const QColor& color) {
    auto* label = new QLabel(parent);
    label->move(left, top);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    SetTextColor(label, color);
    return label;
}

// A text clicked like a button (left button pressed and released over it), as a picture is.
TCool* AddLink(QWidget* parent, int left, int top, const QFont& font) {
    auto* link = new TCool(parent);
    link->move(left, top);
    link->setFont(font);
    link->setTextFormat(Qt::PlainText);
    link->setCursor(Qt::PointingHandCursor);
    SetTextColor(link, LinkBlue);
    return link;
}

QLineEdit* AddEdit(QWidget* parent, const QRect& bounds, const QFont& font) {
    auto* edit = new TPlainEdit(parent);
    edit->setGeometry(bounds);
    edit->setFont(font);
    // The user can still select the text and copy it from the keyboard.
    edit->setReadOnly(true);
    edit->setFrame(false);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    // The text stands at the top, level with the label beside it.
    edit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette colors = edit->palette();
    colors.setColor(QPalette::Base, Qt::white);
    colors.setColor(QPalette::Text, Qt::black);
    edit->setPalette(colors);
    return edit;
}

void FitToText(QLabel* label) { label->adjustSize(); }

// The character a key press gives, as the box's key handler takes it: Enter is CR, Escape ESC.
char KeyChar(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return '\r';
    case Qt::Key_Escape:
        return '\x1b';
    default: {
        char byte = 0;
        const QString text = event->text();
        if (text.size() == 1 && QCharToCp1251(text.front(), byte))
            return byte;
        return 0;
    }
    }
}

} // namespace

// XOR with the same byte undoes itself, so this one function both scrambles and restores a text.
std::string UnscrambleText(const std::string& stored) {
    std::string plain = stored;
    for (char& byte : plain)
        byte = static_cast<char>(byte ^ ScrambleKey);
    return plain;
}

// Takes what follows the first colon: in "x:abc" the colon is at 1 and the copy starts at 2,
// giving "abc". Without a colon indexOf gives -1, the copy starts at 0 and the whole text comes
// back, cut to MaxMailAddress characters.
QString MailAddressOf(const QString& link) {
    const qsizetype colon = link.indexOf(u':');
    return link.mid(colon + 1, MaxMailAddress);
}

TfmAbout::TfmAbout(const QString& captionFamily, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setFont(DesignFace());
    const QFont red = BoldSans(16);
    const QFont small = WithLineHeight(DesignFace(), 11);
    const QFont smallBold = BoldSans(11);
    QFont link = smallBold;
    link.setUnderline(true);

    auto* caption = new TCaptionStrip(this);
    caption->setGeometry(1, 1, 318, 20);
    caption->setAutoFillBackground(true);
    caption->setTextFormat(Qt::PlainText);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette captionColors = caption->palette();
    captionColors.setColor(QPalette::Window, CaptionBlue);
    captionColors.setColor(QPalette::WindowText, Qt::white);
    caption->setPalette(captionColors);
    // The strip is the dialog's child and dies with it, so the captured this outlives both
    // handlers.
    caption->OnMouseDown = [this](const QPoint& pos) { CaptionMouseDown(pos); };
    caption->OnMouseMove = [this](const QPoint& pos, Qt::MouseButtons buttons) {
        CaptionMouseMove(pos, buttons);
    };
    Cap = caption;

    img = new QLabel(this);
    img->setGeometry(2, 32, 62, 62);
    img->setAlignment(Qt::AlignCenter);
    // The picture is asked for at the label's size, so the geometry must be set first.
    img->setPixmap(AboutGridPicture(img->size(), devicePixelRatio()));

    lb1 = AddLabel(this, 67, 32, red, TextRed);
    lb2 = AddLabel(this, 67, 48, red, TextRed);
    lb3 = AddLabel(this, 67, 64, red, TextRed);
    lb4 = AddLabel(this, 67, 80, red, TextRed);
    lbAutor = AddLabel(this, 8, 105, smallBold, Qt::black);
    edAutor = AddEdit(this, QRect(48, 104, 233, 19), small);
    auto* wwwLink = AddLink(this, 8, 129, link);
    wwwLink->OnClick = [this](TCool*) { lbWWWClick(); };
    lbWWW = wwwLink;
    edWWW = AddEdit(this, QRect(48, 128, 169, 19), small);
    auto* mailLink = AddLink(this, 8, 153, link);
    mailLink->OnClick = [this](TCool*) { lbMailClick(); };
    lbMail = mailLink;
    edMail = AddEdit(this, QRect(48, 152, 169, 19), small);

    Sh1 = new TOutlineShape(this);
    Sh1->setGeometry(0, 0, 318, 198);
    Sh2 = new TOutlineShape(this);

    PanelOK = new TPanelButton(this);
    PanelOK->setGeometry(223, 146, 80, 25);
    PanelOK->setCaption(QStringLiteral("OK"));
    PanelOK->setFont(BoldSans(20));
    connect(PanelOK, &TPanelButton::mouseDown, this, [this] { PanelOKMouseDown(); });
    connect(PanelOK, &TPanelButton::mouseUp, this, [this] { PanelOKMouseUp(); });
    connect(PanelOK, &TPanelButton::clicked, this, [this] { PanelOKClick(); });

    Sh2->PlaceAround(PanelOK);
    // A later child lies above its earlier siblings, and Sh1 spans nearly the whole window; it
    // goes to the bottom so as not to cover the controls.
    Sh1->lower();

    // Runs once every control exists; one added after this loop would keep Enter and Escape to
    // itself.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);

    resize(ClientWidth, ClientHeight);
    FormCreate(captionFamily);
}

void TfmAbout::FormCreate(const QString& captionFamily) {
    Cap->setText(QStringLiteral("  О программе Lexigrid"));
    QFont captionFont = Cap->font();
    // An empty family leaves the caption in the dialog's own face.
    if (!captionFamily.isEmpty())
        captionFont.setFamily(captionFamily);
    captionFont.setPixelSize(16);
    captionFont.setBold(true);
    captionFont.setItalic(true);
    Cap->setFont(captionFont);

    lb1->setText(QStringLiteral("Программа для разгадывания"));
    lb2->setText(QStringLiteral("и составления кроссвордов"));
    lb3->setText(Unscrambled(ScrambledVersionLead) + Version);
    lb4->setText(Unscrambled(ScrambledLine4));
    lbAutor->setText(Unscrambled(ScrambledAutorLabel));
    lbWWW->setText(Unscrambled(ScrambledWWWLabel));
    lbMail->setText(Unscrambled(ScrambledMailLabel));
    edAutor->setText(Unscrambled(ScrambledAutor));
    // The labels were made empty and no layout resizes them, so they are fitted after their texts
    // are set.
    for (QLabel* label : {lb1, lb2, lb3, lb4, lbAutor, lbWWW, lbMail})
        FitToText(label);

    edWWW->setText(WWW);
    edMail->setText(eMail);
    // A text wider than its line then shows its beginning and not its end.
    for (QLineEdit* edit : {edAutor, edWWW, edMail})
        edit->setCursorPosition(0);
    SetHint(lbWWW, Unscrambled(ScrambledWWWHintLead) + WWW);
    SetHint(lbMail, Unscrambled(ScrambledMailHintLead) + MailAddressOf(eMail));

    QPalette card = Sh1->palette();
    card.setColor(QPalette::Button, Qt::white);
    Sh1->setPalette(card);
}

// The size is set anew because PanelOKClick leaves the window folded, and it comes before the
// centring, which uses it. On a 1920 by 1080 screen at the origin the box lands at 960 - 160 =
// 800, 540 - 100 = 440. With no screen the area equals the box, which gives 0, 0.
void TfmAbout::FormShow() {
    resize(ClientWidth, ClientHeight);
    Sh1->resize(width() - 2, height() - 2);
    Cap->resize(width() - 4, Cap->height());
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, ClientWidth, ClientHeight);
    move(area.x() + area.width() / 2 - width() / 2, area.y() + area.height() / 2 - height() / 2);
}

void TfmAbout::showEvent(QShowEvent* event) {
    // A spontaneous show comes from the window system, as when a minimized window is restored; the
    // box then stays where the user dragged it.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

// Kept in the strip's own coordinates, the same ones CaptionMouseMove gets.
void TfmAbout::CaptionMouseDown(const QPoint& pos) { CaptionPressPoint = pos; }

// Moves the window until the pressed point of the strip is under the pointer again. Pressed at
// (10, 5) with the pointer now at (14, 5), the window goes 4 right, and the same pointer place
// then reads (10, 5), so a repeated event moves nothing.
void TfmAbout::CaptionMouseMove(const QPoint& pos, Qt::MouseButtons buttons) {
    if (!(buttons & Qt::LeftButton))
        return;
    if (pos.x() != CaptionPressPoint.x())
        move(x() + pos.x() - CaptionPressPoint.x(), y());
    if (pos.y() != CaptionPressPoint.y())
        move(x(), y() + pos.y() - CaptionPressPoint.y());
}

// The outline around the button is gone while it is held down and returns on release.
void TfmAbout::PanelOKMouseDown() { Sh2->hide(); }

void TfmAbout::PanelOKMouseUp() { Sh2->show(); }

// Paints at once, because the folding loops do not return to the event loop between steps and a
// queued update would not be seen.
void TfmAbout::SetBoundsNow(const QRect& bounds) {
    setGeometry(bounds);
    repaint();
}

// Folds the window towards its middle line, then along that line to nothing, and closes it. The
// loops count on their own rectangle and not on geometry(), so they end even if the window system
// refuses a very small size. From 200 the height falls by 6 a step and stops at 2, after 33 steps.
void TfmAbout::PanelOKClick() {
    QRect bounds = geometry();
    while (bounds.height() > 4) {
        bounds.translate(0, FoldStep / 2);
        bounds.setHeight(bounds.height() - FoldStep);
        SetBoundsNow(bounds);
    }
    while (bounds.width() > 0) {
        bounds.translate(FoldStep / 2, 0);
        // From 320 the width comes down to 2, and the next step would make it -4; the floor of 0
        // ends the loop on an empty width.
        bounds.setWidth(std::max(0, bounds.width() - FoldStep));
        SetBoundsNow(bounds);
    }
    close();
}

void TfmAbout::lbWWWClick() { ShellOpen(WWW); }

// The shell gets the whole link; only the hint shows the bare address.
void TfmAbout::lbMailClick() { ShellOpen(eMail); }

void TfmAbout::FormKeyPress(char key) {
    if (key == '\r' || key == '\x1b')
        close();
}


void TfmAbout::keyPressEvent(QKeyEvent* event) {
    const char key = KeyChar(event);
    // Caught before QDialog, which would answer Escape with reject() and Enter by clicking a
    // default button.
    if (key == '\r' || key == '\x1b')
        FormKeyPress(key);
    else
        QDialog::keyPressEvent(event);
}

// A focused child gets the key before the dialog does, so the two closing keys are taken here on
// their way to it. Returning true keeps the child from handling them as well; other events pass on
// unchanged.
bool TfmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const char key = KeyChar(static_cast<QKeyEvent*>(event));
        if (key == '\r' || key == '\x1b') {
            FormKeyPress(key);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
