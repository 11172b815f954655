/*
 * Runs a search window with two modes, by letter pattern and by words of a definition. Either
 * search fills foundLines_ with entry lines and foundWords_ with their words; ShowWords then has
 * the score list turn foundWords_ into words_, the rows on show, and LB1Click looks up the
 * selected word's definitions in foundLines_. Row i of LB1 must stay words_[i], because the
 * selection is read back by row number.
 */
#include "search/uGlobalSearch.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

#include "services/uMessage.h"
#include "services/ProgramDictionaries.h"
#include "services/LetterSwitch.h"
#include "platform/Text.h"
#include "platform/WaitCursor.h"
#include "search/OwnWordMenu.h"
#include "search/WindowLook.h"
#include "search/WordScoreList.h"
#include "search/core/Definitions.h"
#include "search/core/SearchLimits.h"
#include "search/core/TypedPattern.h"
#include "wordlists/OwnSearchLines.h"

TfmGlobalSearch* fmGlobalSearch = nullptr;

namespace {

constexpr int StartWidth = 560;
constexpr int StartHeight = 380;

QString WordCount(std::size_t n) {
    return QStringLiteral("Найдено слов: %1").arg(n);
}

}  // namespace

TfmGlobalSearch::TfmGlobalSearch(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Глобальный поиск"));
    setFont(DesignFont());

    rbPattern = new QRadioButton(QStringLiteral("По &образцу"), this);
    rbDefinition = new QRadioButton(QStringLiteral("По о&пределению"), this);
    rbPattern->setChecked(true);
    edText = new QLineEdit(this);
    edText->setMaxLength(200);
    auto* lbLength = new QLabel(QStringLiteral("&Длина:"), this);
    seLength = new QSpinBox(this);
    // The range starts at 1, one below the shortest word, to make room for "any length": a spin
    // box shows its special text at its minimum.
    seLength->setRange(kMinWordLength - 1, kMaxWordLength);
    seLength->setSpecialValueText(QStringLiteral("любая"));
    seLength->setValue(kMinWordLength - 1);
    lbLength->setBuddy(seLength);
    lbStatus = new QLabel(this);
    LB1 = new QListWidget(this);
    // The callback redraws from foundWords_ with the last status, so no dictionary is searched
    // again. LB1 must exist before this line.
    scoreList_ = new TWordScoreList(LB1, this, [this] { ShowWords(status_); });
    cbHideLow = scoreList_->cbHideLow;
    mnOwnWords = new TOwnWordMenu(LB1, [this] { return SelectedWord(); }, [this] { SearchAgain(); });
    cbBestFirst = scoreList_->cbBestFirst;
    LB2 = new QListWidget(this);
    LB2->setWordWrap(true);
    pnCopy = new QPushButton(QStringLiteral("&Копировать"), this);
    pnWrite = new QPushButton(QStringLiteral("В &сетку"), this);
    pnClose = new QPushButton(QStringLiteral("&Закрыть"), this);
    pnCopy->setStatusTip(QStringLiteral("Скопировать слово в буфер обмена"));
    pnWrite->setStatusTip(QStringLiteral("Вписать слово в сетку через текущую клетку"));
    // In a dialog, Enter presses an auto-default button; with this off, Enter in the text field
    // neither copies nor writes a word.
    for (QPushButton* button : {pnCopy, pnWrite, pnClose})
        button->setAutoDefault(false);

    auto* modes = new QHBoxLayout;
    modes->addWidget(rbPattern);
    modes->addWidget(rbDefinition);
    modes->addStretch();
    modes->addWidget(lbLength);
    modes->addWidget(seLength);
    auto* switches = new QHBoxLayout;
    switches->addWidget(cbHideLow);
    switches->addWidget(cbBestFirst);
    switches->addStretch();
    auto* lists = new QSplitter(Qt::Horizontal, this);
    lists->addWidget(LB1);
    lists->addWidget(LB2);
    lists->setStretchFactor(1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lbStatus, 1);
    buttons->addWidget(pnCopy);
    buttons->addWidget(pnWrite);
    buttons->addWidget(pnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(modes);
    layout->addWidget(edText);
    layout->addLayout(switches);
    layout->addWidget(lists, 1);
    layout->addLayout(buttons);

    // textEdited comes only from the user's editing, not from setText or clear, so the rewriting
    // in edTextChange does not call itself, and rbModeClick has to start its own search.
    connect(edText, &QLineEdit::textEdited, this, [this] { edTextChange(); });
    // The two radio buttons exclude each other, so listening to one catches a switch either way,
    // once.
    connect(rbPattern, &QRadioButton::toggled, this, [this] { rbModeClick(); });
    connect(seLength, &QSpinBox::valueChanged, this, [this] { Search(); });
    connect(LB1, &QListWidget::itemSelectionChanged, this, [this] { LB1Click(); });
    connect(LB1, &QListWidget::itemDoubleClicked, this, [this] { pnWriteClick(); });
    connect(pnCopy, &QPushButton::clicked, this, [this] { pnCopyClick(); });
    connect(pnWrite, &QPushButton::clicked, this, [this] { pnWriteClick(); });
    connect(pnClose, &QPushButton::clicked, this, &QDialog::reject);
    resize(StartWidth, StartHeight);
    // Sets the hint and the length box for the starting mode. It needs the widgets made above; the
    // field is empty, so the search ends before reading a dictionary.
    rbModeClick();
}

void TfmGlobalSearch::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimized window is restored;
    // they must not move the focus or repeat the search.
    if (!event->spontaneous())
        FormShow();
}

void TfmGlobalSearch::FormShow() {
    // The window keeps its mode and text from the last showing; typing replaces the text.
    // The ticked dictionaries may have changed since then.
    edText->setFocus(Qt::OtherFocusReason);
    edText->selectAll();
    scoreList_->LoadSwitches();
    Search();
}

void TfmGlobalSearch::rbModeClick() {
    const bool pattern = rbPattern->isChecked();
    // A pattern carries its own length, so the box counts only in definition mode.
    seLength->setEnabled(!pattern);
    edText->setPlaceholderText(pattern ? QStringLiteral("Образец: буквы, ? или . вместо неизвестных (от 2 до 30)")
                                       : QStringLiteral("Слова или часть слова из определения"));
    edText->clear();
    edText->setFocus(Qt::OtherFocusReason);
    Search();
}

void TfmGlobalSearch::edTextChange() {
    if (rbPattern->isChecked()) {
        // Latin keys give Cyrillic capitals as in the grid; the cursor stays where it was
        // among the characters kept.
        const QString typed = edText->text();
        const int cursor = edText->cursorPosition();
        const QString shown = ToQt(ShownPattern(FromQt(typed), TypedKeyMapping()));
        // setText moves the cursor to the end and drops the undo history, so it is called only
        // when the conversion changed something.
        if (shown != typed) {
            // The new cursor position is the converted length of the text left of it: with "КО1|Т"
            // the digit is dropped, "КО" remains and the cursor goes from 3 to 2.
            const QString before = ToQt(ShownPattern(FromQt(typed.left(cursor)), TypedKeyMapping()));
            edText->setText(shown);
            edText->setCursorPosition(static_cast<int>(before.size()));
        }
    }
    Search();
}

void TfmGlobalSearch::Search() {
    const std::string text = FromQt(edText->text());
    if (rbPattern->isChecked())
        SearchByPattern(text);
    else
        SearchByDefinition(text);
}

void TfmGlobalSearch::SearchByPattern(const std::string& shown) {
    // Cleared before the length check, so a refused pattern leaves no lines of the previous search
    // behind.
    foundLines_.Clear();
    TStringList words;
    if (shown.size() < static_cast<std::size_t>(kMinWordLength) ||
        shown.size() > static_cast<std::size_t>(kMaxWordLength)) {
        foundWords_.clear();
        // An empty field is no mistake and shows no status; a single character gets the hint about
        // the length.
        ShowWords(shown.empty() ? QString() : QStringLiteral("Длина образца: от 2 до 30 букв"));
        return;
    }
    std::vector<std::string> problems;
    const std::string pattern = SearchPattern(shown);
    // The returned bool can be ignored: it is false only for a length outside 2 to 30, which was
    // refused above.
    FindWords(pattern, DictionaryFiles(), foundLines_, words,
              [&problems](const std::string& text) { problems.push_back(text); });
    ownWords_ = mnOwnWords->OwnWords();
    // Has to come before the copy into foundWords_, which would otherwise lack what is added here.
    AddOwnSearchLines(ownWords_, pattern, foundLines_, words);
    foundWords_ = words.Strings();
    // A problem replaces the count in the status line, and only the last one is shown; the words
    // found in the other dictionaries are still listed.
    ShowWords(problems.empty() ? WordCount(foundWords_.size()) : ToQt(problems.back()));
}

void TfmGlobalSearch::SearchByDefinition(const std::string& text) {
    std::vector<std::string> problems;
    const std::vector<TDictionaryFile> dictionaries = DictionaryFiles();
    // The index is kept between searches and loaded again only when it does not match the current
    // dictionaries. Problems are collected during loading alone, so later searches on the same
    // index show the count again.
    if (!index_.LoadedFrom(dictionaries)) {
        TWaitCursor wait;
        index_.Load(dictionaries, [&problems](const std::string& message) { problems.push_back(message); });
    }
    TStringList words;
    // The lowest value of the length box reads "любая".
    const int length = seLength->value() < kMinWordLength ? 0 : seLength->value();
    const bool complete = index_.Find(text, length, foundLines_, words);
    ownWords_ = mnOwnWords->OwnWords();
    foundWords_ = words.Strings();
    // The later tests override the earlier: a loading problem wins over the notice of too many
    // matches, and that over the count.
    QString status = text.empty() ? QString() : WordCount(foundWords_.size());
    if (!complete)
        status = QStringLiteral("Найдено слишком много: показаны первые %1 строк").arg(kMaxDefinitionMatches);
    if (!problems.empty())
        status = ToQt(problems.back());
    ShowWords(status);
}

void TfmGlobalSearch::SearchAgain() {
    // Takes a copy, because SelectedWord points into words_, which the search replaces. If the
    // word is no longer listed, the first row chosen by ShowWords stays selected.
    const std::string keep = SelectedWord() ? *SelectedWord() : std::string();
    Search();
    const auto found = std::find(words_.begin(), words_.end(), keep);
    if (found != words_.end())
        LB1->setCurrentRow(static_cast<int>(found - words_.begin()));
}

void TfmGlobalSearch::ShowWords(const QString& status) {
    // Kept without the hidden-words suffix, so that a redraw adds the suffix afresh instead of to
    // an old one: "Найдено слов: 12" may be shown as "Найдено слов: 12, скрыто: 3".
    status_ = status;
    words_ = scoreList_->Show(foundWords_, ownWords_);
    lbStatus->setText(scoreList_->Hidden() > 0 ? status + QStringLiteral(", скрыто: %1").arg(scoreList_->Hidden())
                                               : status);
    if (LB1->count() > 0) {
        // Selecting the row would signal LB1Click; it is silenced because the call below runs it
        // once in every case, including an empty list, where the definitions must be cleared and
        // the buttons disabled.
        const QSignalBlocker quiet(LB1);
        LB1->setCurrentRow(0);
    }
    LB1Click();
}

const std::string* TfmGlobalSearch::SelectedWord() const {
    const int row = LB1->currentRow();
    // The order matters: -1 must be caught before the cast makes it a huge index, and currentItem
    // is null without a current row. A row can be current without being selected, which counts as
    // no choice. The pointer returned is good only until words_ is next replaced.
    if (row < 0 || static_cast<std::size_t>(row) >= words_.size() || !LB1->currentItem()->isSelected())
        return nullptr;
    return &words_[static_cast<std::size_t>(row)];
}

void TfmGlobalSearch::LB1Click() {
    LB2->clear();
    const std::string* word = SelectedWord();
    pnCopy->setEnabled(word != nullptr);
    pnWrite->setEnabled(word != nullptr);
    if (!word)
        return;
    const std::vector<std::string> definitions = DefinitionsOf(foundLines_.Strings(), *word);
    for (const std::string& definition : definitions)
        LB2->addItem(ToQt(definition));
    if (definitions.empty())
        LB2->addItem(QStringLiteral("Без определения"));
    // Disabled when the list holds just the "no definition" notice, so that it cannot be selected
    // like a definition.
    LB2->setEnabled(!definitions.empty());
}

void TfmGlobalSearch::pnCopyClick() {
    if (const std::string* word = SelectedWord())
        QApplication::clipboard()->setText(ToQt(*word));
}

void TfmGlobalSearch::pnWriteClick() {
    // The window stays open: the next word may go through another cell.
    if (const std::string* word = SelectedWord(); word && OnWriteWord)
        OnWriteWord(*word);
}
