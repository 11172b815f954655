/*
 * Runs a word search each time the dialog is shown and lets the author accept one result. FormShow
 * searches with the pattern in S and fills FoundLines and foundWords_; ListWords turns foundWords_
 * into the rows of LB1 and into ListedWords, and ShowDefinitions picks the selected word's
 * definitions out of FoundLines. Accepting overwrites S with the word, so S must be given a
 * pattern again before the next showing. The layout is worked out from PercentX and PercentY,
 * which dragging the bars changes.
 */
#include "search/uWords.h"

#include <QByteArray>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QShowEvent>

#include <algorithm>
#include <exception>
#include <vector>

#include "services/uHelp.h"
#include "services/uMessage.h"
#include "basics/CellKinds.h"
#include "basics/Letters.h"
#include "services/ProgramDictionaries.h"
#include "services/LetterSwitch.h"
#include "platform/Hint.h"
#include "platform/PanelButton.h"
#include "platform/Text.h"
#include "platform/WaitCursor.h"
#include "search/OwnWordMenu.h"
#include "search/WindowLook.h"
#include "search/WordScoreList.h"
#include "search/WordsSplit.h"
#include "search/core/Definitions.h"
#include "search/core/Entry.h"
#include "search/core/FindWords.h"
#include "wordlists/OwnSearchLines.h"

std::string S;
TStringList FoundLines;
TfmWords* fmWords = nullptr;

namespace {

constexpr int StartClientWidth = 460;
constexpr int StartClientHeight = 278;
constexpr int MinClientWidth = 420;
constexpr int MinClientHeight = 100;
// ArrangeWordsWindow holds these sizes as plain numbers: its H - 28 is ListTop plus a margin of 4,
// and its H - 29 is ButtonHeight plus the same margin. Change them together, or the list and the
// buttons no longer end on the same line.
constexpr int ListTop = 24;
constexpr int HeadingTop = 6;
constexpr int HeadingHeight = 15;
constexpr int SwitchTop = 3;
constexpr int SwitchHeight = 19;
constexpr int ButtonWidth = 73;
constexpr int ButtonHeight = 25;
// The offsets of 2 in ArrangeWordsWindow and in the two mouse move methods are half of this
// thickness, so they must change with it.
constexpr int BarThickness = 4;
const QString NothingFound = QStringLiteral("Нет вариантов");
const QString NoDefinition = QStringLiteral("Без определения");
const QString SplitterStartHint = QStringLiteral("50%");

QListWidget* WordsList(QWidget* parent, const QString& hint) {
    auto* list = new QListWidget(parent);
    list->setFrameShape(QFrame::Box);
    list->setLineWidth(1);
    QPalette white = list->palette();
    // Without a colour group the colour is set for all of them, so the list stays white when it is
    // disabled too.
    white.setColor(QPalette::Base, Qt::white);
    list->setPalette(white);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    SetHint(list, hint);
    return list;
}

QFrame* SplitterBar(QWidget* parent, Qt::CursorShape cursor) {
    auto* bar = new QFrame(parent);
    bar->setFrameShape(QFrame::NoFrame);
    bar->setCursor(cursor);
    // The hint agrees with the initial 50 of PercentX and PercentY; dragging replaces it.
    SetHint(bar, SplitterStartHint);
    return bar;
}

TPanelButton* Button(QWidget* parent, const QString& caption, const QString& hint) {
    auto* button = new TPanelButton(parent);
    button->setCaption(caption);
    button->resize(ButtonWidth, ButtonHeight);
    SetHint(button, hint);
    return button;
}

// The caption's picture of the pattern: every blank shown as a block dot.
std::string PatternPicture(std::string pattern) {
    // The pattern is a copy, so the blanks in S survive for SearchAgain, which searches with S
    // once more.
    for (char& c : pattern) {
        if (c == kPatternBlank)
            c = BlockChar;
    }
    return pattern;
}

}  // namespace

TfmWords::TfmWords(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Выбор слова"));
    setFont(DesignFont());
    setMinimumSize(MinClientWidth, MinClientHeight);

    lbWords = new QLabel(QStringLiteral("Слова"), this);
    lbWords->setAlignment(Qt::AlignCenter);
    lbOpreds = new QLabel(QStringLiteral("Определения"), this);
    lbOpreds->setAlignment(Qt::AlignCenter);
    LB1 = WordsList(this, QStringLiteral("Выберите слово"));
    LB2 = WordsList(this, QStringLiteral("Выберите определение"));
    // A changed switch only lists foundWords_ again, without reading the dictionaries. A disabled
    // list cannot take the focus, hence the test.
    scoreList_ = new TWordScoreList(LB1, this, [this] {
        ListWords();
        if (LB1->isEnabled())
            LB1->setFocus(Qt::OtherFocusReason);
    });
    cbHideLow = scoreList_->cbHideLow;
    mnOwnWords = new TOwnWordMenu(LB1, [this] { return SelectedWord(); }, [this] { SearchAgain(); });
    cbBestFirst = scoreList_->cbBestFirst;
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    Memo1->viewport()->setCursor(Qt::ArrowCursor);
    Memo1->setFocusPolicy(Qt::ClickFocus);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    SetHint(Memo1, QStringLiteral("Определение"));

    PanelOK = Button(this, QStringLiteral("OK"), QStringLiteral("Согласиться"));
    SetBoldCaption(PanelOK);
    PanelCancel = Button(this, QStringLiteral("Отмена"), QStringLiteral("Отказаться"));
    PanelHelp = Button(this, QStringLiteral("Помощь"), QStringLiteral("Помощь"));

    SplitterX = SplitterBar(this, Qt::SplitHCursor);
    SplitterY = SplitterBar(this, Qt::SplitVCursor);

    // Only the coordinates that ArrangeWordsWindow reads back and keeps are set here: the tops,
    // the heading heights and the thickness of the bars. The zeros are filled in by its first
    // call, which therefore has to come after these lines.
    lbWords->setGeometry(0, HeadingTop, 0, HeadingHeight);
    lbOpreds->setGeometry(0, HeadingTop, 0, HeadingHeight);
    LB1->move(0, ListTop);
    LB2->move(0, ListTop);
    SplitterX->setGeometry(0, ListTop, BarThickness, 0);
    SplitterY->setGeometry(0, 0, 0, BarThickness);

    // The selection, not the current row: a click makes the row current before it selects it.
    connect(LB1, &QListWidget::itemSelectionChanged, this, [this] { LB1Click(); });
    connect(LB1, &QListWidget::itemDoubleClicked, this, [this] { Label2DblClick(); });
    connect(LB2, &QListWidget::itemDoubleClicked, this, [this] {
        // The row test keeps out the "Без определения" row, which has no entry in
        // ListedDefinitions. The definition is stored before Label2DblClick closes the dialog.
        const int row = LB2->currentRow();
        if (row >= 0 && static_cast<std::size_t>(row) < ListedDefinitions.size() && SelectedWord())
            AcceptedDefinition = ListedDefinitions[static_cast<std::size_t>(row)];
        Label2DblClick();
    });
    connect(PanelOK, &TPanelButton::clicked, this, [this] { Label2DblClick(); });
    connect(PanelCancel, &TPanelButton::clicked, this, [this] { PanelCancelClick(); });
    connect(PanelHelp, &TPanelButton::clicked, this, [this] { ShowManualOver(this, QStringLiteral("find")); });
    // Keyboard preview: the window's keys come first, whichever control has the focus.
    for (QWidget* control : {static_cast<QWidget*>(LB1), static_cast<QWidget*>(LB2),
                             static_cast<QWidget*>(Memo1)})
        control->installEventFilter(this);
    SplitterX->installEventFilter(this);
    SplitterY->installEventFilter(this);

    // Qt delays the resize event of a hidden window until it is shown, so the first layout is made
    // by a direct call.
    resize(StartClientWidth, StartClientHeight);
    ArrangeWordsWindow();
}

// Runs at every showing and again from SearchAgain while the window is open; at both moments S
// must still hold the pattern, not an accepted word.
void TfmWords::FormShow() {
    AcceptedDefinition.clear();
    // ListWords does not touch the definitions list when no word is left, so the previous search's
    // definitions have to be dropped here.
    ListedDefinitions.clear();
    scoreList_->LoadSwitches();

    std::vector<std::string> messages;
    TStringList words;
    {
        // The block ends the wait cursor's life before ShowMessage below can open a message.
        TWaitCursor wait;
        try {
            FindWords(S, DictionaryFiles(), FoundLines, words,
                      [&messages](const std::string& text) { messages.push_back(text); });
            // The lists are kept in a member because ListWords needs them again when only a score
            // switch changes and no search is run.
            ownWords_ = mnOwnWords->OwnWords();
            AddOwnSearchLines(ownWords_, S, FoundLines, words);
        } catch (const std::exception& error) {
            // The search never lets an error through; one that comes anyway is reported
            // like the search's own problems, and the window opens with what it has.
            messages.push_back(FromQt(QStringLiteral("Ошибка поиска: ")) + error.what());
        }
    }
    const std::string problems = ReportedProblems.NewOnes(messages);
    if (!problems.empty())
        ShowMessage(ToQt(problems));

    // S holds one cp1251 byte per letter, so its size is the number of letters.
    setWindowTitle(QStringLiteral("Результаты поиска слова [") + ToQt(PatternPicture(S)) +
                   QStringLiteral("] ") + QString::number(S.size()) + QStringLiteral(" букв"));
    foundWords_ = words.Strings();
    ListWords();
}

void TfmWords::SearchAgain() {
    // The word is copied because SelectedWord points into ListedWords, which FormShow replaces. If
    // the word is no longer listed, for instance after a ban, the first row selected by ListWords
    // stays selected. The signal is not blocked here, so selecting another row also brings up its
    // definitions.
    const std::string keep = SelectedWord() ? *SelectedWord() : std::string();
    FormShow();
    const auto found = std::find(ListedWords.begin(), ListedWords.end(), keep);
    if (found != ListedWords.end())
        LB1->setCurrentRow(static_cast<int>(found - ListedWords.begin()));
}

void TfmWords::ListWords() {
    ListedWords = scoreList_->Show(foundWords_, ownWords_);
    PlaceScoreSwitches();  // the hide switch's caption counts the hidden words
    const bool any = !ListedWords.empty();
    Memo1->setEnabled(any);
    LB1->setEnabled(any);
    LB2->setEnabled(any);
    if (!any) {
        const QSignalBlocker quiet(LB1);
        // This row has no entry in ListedWords, so SelectedWord returns nullptr for it and it
        // cannot be accepted as a word.
        LB1->addItem(NothingFound);
        // ShowDefinitions would return before clearing when no word is selected, so the old
        // definitions are removed here.
        LB2->clear();
        return;
    }
    // With the signals held back, selecting the first row does not run LB1Click, and the
    // definitions are filled once, by the direct call below.
    const QSignalBlocker quiet(LB1);
    LB1->setCurrentRow(0);
    // The definitions follow the selection from the start, not only once it changes.
    ShowDefinitions();
}

const std::string* TfmWords::SelectedWord() const {
    // The current row alone is not enough, since a row can be current without being selected. The
    // range test covers the "Нет вариантов" row: row 0 against an empty ListedWords. The returned
    // pointer holds only until ListWords next replaces the vector.
    const int row = LB1->currentRow();
    const QListWidgetItem* item = LB1->currentItem();
    if (!item || !item->isSelected() || row < 0 || static_cast<std::size_t>(row) >= ListedWords.size())
        return nullptr;
    return &ListedWords[static_cast<std::size_t>(row)];
}

void TfmWords::LB1Click() { ShowDefinitions(); }

void TfmWords::ShowDefinitions() {
    const std::string* word = SelectedWord();
    if (!word)
        return;
    LB2->clear();
    // The definitions come from the lines the search left in FoundLines, so moving through the
    // words reads no dictionary.
    ListedDefinitions = DefinitionsOf(FoundLines.Strings(), *word);
    for (const std::string& definition : ListedDefinitions)
        LB2->addItem(ToQt(definition));
    if (LB2->count() == 0) {
        LB2->addItem(NoDefinition);
        // The disabled list takes neither double clicks nor the focus from the arrow keys. The
        // other branch must enable it again, because the word selected before may have had no
        // definition.
        LB2->setEnabled(false);
    } else {
        LB2->setEnabled(true);
    }
}

void TfmWords::Label2DblClick() {
    // With no word selected, S keeps the pattern and the dialog still closes as accepted.
    if (const std::string* word = SelectedWord())
        S = *word;
    accept();
}

void TfmWords::PanelCancelClick() { reject(); }

// Reached from eventFilter for the two lists and the memo, and from keyPressEvent for keys that
// arrive at the dialog itself. Both callers read a key of 0 as handled and stop there.
void TfmWords::FormKeyDown(int& key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        key = 0;
        Label2DblClick();
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        key = 0;
        // From the word list the focus goes to the definitions, and from anywhere else to the word
        // list. The key counts as handled even when the target is disabled and the focus stays
        // put.
        if (!LB1->hasFocus()) {
            if (LB1->isEnabled())
                LB1->setFocus(Qt::OtherFocusReason);
        } else if (!LB2->hasFocus()) {
            if (LB2->isEnabled())
                LB2->setFocus(Qt::OtherFocusReason);
        }
        break;
    case Qt::Key_Escape:
        key = 0;
        reject();
        break;
    default:
        break;
    }
}

// The minimum size set at creation asks the window manager to keep the least size; without
// one nothing refuses a smaller size, so the window restores it itself.
void TfmWords::FormResize() {
    if (width() < MinClientWidth || height() < MinClientHeight)
        resize(std::max(width(), MinClientWidth), std::max(height(), MinClientHeight));
    ArrangeWordsWindow();
}

// Several calls set one coordinate and read the rest back from the widget, so the order matters.
// With a split at 230, 139 in a 460 by 278 window, LB1 is 228 wide, SplitterX covers 228 to 232
// and LB2 starts at 232. LB2 runs from 24 to 137, SplitterY from 137 to 141, Memo1 from 141 to
// 245, and the buttons start at 249.
void TfmWords::ArrangeWordsWindow() {
    const int W = width();
    const int H = height();
    LB1->resize(LB1->width(), H - 28);
    SplitterX->resize(SplitterX->width(), LB1->height());
    for (TPanelButton* button : {PanelOK, PanelCancel, PanelHelp})
        button->move(button->x(), H - 29);

    // The three buttons stand side by side under the memo, so their joint width, 3 * 73 = 219, and
    // their height are given to the fitting of the split.
    const TWordsSplitLimits limits{PanelOK->width() + PanelCancel->width() + PanelHelp->width(),
                                   PanelOK->height()};
    const TWordsSplit split = FitWordsSplit(W, H, limits, PercentX, PercentY);
    const int x = split.X;
    const int y = split.Y;

    SplitterY->move(SplitterY->x(), y - 2);
    LB2->resize(LB2->width(), y - 2 - LB2->y());
    Memo1->setGeometry(Memo1->x(), y + 2, Memo1->width(), H - y - PanelOK->height() - 10);

    LB1->resize(x - 2, LB1->height());
    lbWords->resize(LB1->width(), lbWords->height());
    // The right-hand switch is placed by the width of LB1, so this has to follow its resizing.
    PlaceScoreSwitches();

    LB2->setGeometry(x + 2, LB2->y(), W - x - 2, LB2->height());
    SplitterY->setGeometry(LB2->x(), SplitterY->y(), LB2->width(), SplitterY->height());
    lbOpreds->setGeometry(LB2->x(), lbOpreds->y(), LB2->width(), lbOpreds->height());
    Memo1->setGeometry(LB2->x(), Memo1->y(), LB2->width(), Memo1->height());

    // Cancel is centred under the memo first, because the other two are centred in the spaces left
    // on either side of it. With the memo at 232 and 228 wide, Cancel lands at 310, OK at 235 and
    // Help at 385.
    PanelCancel->move(Memo1->x() + Memo1->width() / 2 - PanelCancel->width() / 2, PanelCancel->y());
    PanelOK->move((Memo1->x() + PanelCancel->x()) / 2 - PanelOK->width() / 2, PanelOK->y());
    PanelHelp->move((PanelCancel->x() + PanelCancel->width() + Memo1->x() + Memo1->width()) / 2 -
                        PanelHelp->width() / 2,
                    PanelHelp->y());
    SplitterX->move(LB2->x() - 4, SplitterX->y());
}

void TfmWords::PlaceScoreSwitches() {
    cbHideLow->setGeometry(2, SwitchTop, cbHideLow->sizeHint().width(), SwitchHeight);
    const int bestWidth = cbBestFirst->sizeHint().width();
    // In a list narrower than the switch the left edge stops at 0 instead of going negative.
    cbBestFirst->setGeometry(std::max(0, LB1->width() - bestWidth - 2), SwitchTop, bestWidth, SwitchHeight);
}

void TfmWords::SplitterXMouseMove(int x) {
    SplitterX->move(SplitterX->x() + x, SplitterX->y());
    // The split is measured at the middle of the bar, 2 pixels in: a bar at 228 in a width of 460
    // gives 230 * 100 / 460 = 50. ArrangeWordsWindow then puts the bar back 2 pixels left of the
    // fitted split, so its final place may differ from the pointer's.
    PercentX = static_cast<long double>(SplitterX->x() + 2) * 100.0L / width();
    SetHint(SplitterX, QString::fromStdString(SplitHint(PercentX)));
    ArrangeWordsWindow();
}

void TfmWords::SplitterYMouseMove(int y) {
    SplitterY->move(SplitterY->x(), SplitterY->y() + y);
    // As for the other bar: a top of 137 in a height of 278 gives 139 * 100 / 278 = 50.
    PercentY = static_cast<long double>(SplitterY->y() + 2) * 100.0L / height();
    SetHint(SplitterY, QString::fromStdString(SplitHint(PercentY)));
    ArrangeWordsWindow();
}

void TfmWords::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Searching on those would throw away the author's selection.
    if (!event->spontaneous()) {
        CentreOnScreen(this);
        FormShow();
    }
    QDialog::showEvent(event);
}

void TfmWords::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    FormResize();
}

void TfmWords::keyPressEvent(QKeyEvent* event) {
    int key = event->key();
    FormKeyDown(key);
    // QDialog has its own handling of Enter and Escape, so a key already dealt with must not reach
    // it.
    if (key == 0)
        event->accept();
    else
        QDialog::keyPressEvent(event);
}

bool TfmWords::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SplitterX || watched == SplitterY) {
        if (event->type() == QEvent::MouseButtonPress)
            return true;  // the bar takes the press, so the moves that follow come to it
        if (event->type() == QEvent::MouseMove) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->buttons() & Qt::LeftButton) {
                // The position is relative to the bar, which is why the move methods add it to the
                // bar's own coordinate.
                const QPoint at = mouse->position().toPoint();
                if (watched == SplitterX)
                    SplitterXMouseMove(at.x());
                else
                    SplitterYMouseMove(at.y());
            }
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        int key = keyEvent->key();
        FormKeyDown(key);
        if (key == 0)
            return true;
        // Letters are tried only after the window's own keys. Returning true keeps the Latin
        // letter from the list's built-in search, which would otherwise look for it as typed.
        if (watched == LB1 && LB1TypedLetter(*keyEvent))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool TfmWords::LB1TypedLetter(const QKeyEvent& event) {
    // Shortcuts with Ctrl or Alt, and keys that produce no text, such as the arrows, are left to
    // the list.
    if ((event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) || event.text().size() != 1)
        return false;
    char typed = 0;
    if (!QCharToCp1251(event.text().front(), typed))
        return false;
    const char letter = MapTypedKey(typed, TypedKeyMapping());
    // An unchanged character needs no translation, so the list's own search takes it.
    if (letter == typed)
        return false;
    // Qt joins letters typed in quick succession into one search text, so several keys can spell
    // the beginning of a word.
    LB1->keyboardSearch(ToQt(std::string(1, letter)));
    return true;
}
