/*
 * Shows the author's word lists in a table and turns the buttons into changes of the program's
 * stored lists. ListWords copies the lists into words_ and fills the table in the same order, so
 * row i shows words_[i]; SelectedWord relies on that to turn a selected row back into a word.
 * Adding, editing, banning, removing and importing change the store first and then call ListWords,
 * so the table shows what the store holds and not what was asked for. Import and export check the
 * file before anything is changed or written.
 */
#include "dialogs/uOwnWords.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/Text.h"
#include "puzzle/SafeSave.h"
#include "puzzle/WriteTarget.h"
#include "services/OwnWordLists.h"
#include "services/uMessage.h"
#include "services/uOwnWord.h"
#include "wordlists/WordListStore.h"
#include "wordlists/WordListText.h"

namespace {

// These indexes must follow the order of the header labels set in the constructor.
constexpr int kColumnWord = 0;
constexpr int kColumnScore = 1;
constexpr int kColumnClue = 2;
// Bad lines an import names in its message; the rest are counted.
constexpr std::size_t kImportErrorsShown = 10;
const QString kListFilter = QStringLiteral("Списки слов (*.txt);;Все файлы (*)");

// Leaves out the editable flag, so a double click opens the edit dialog instead of an editor
// inside the cell, and the cell's text can't drift from words_. The table takes ownership of the
// item in setItem.
QTableWidgetItem* Cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

}  // namespace

TfmOwnWords::TfmOwnWords(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Мои слова"));
    grWords = new QTableWidget(0, 3, this);
    grWords->setHorizontalHeaderLabels({QStringLiteral("Слово"), QStringLiteral("Оценка"), QStringLiteral("Определение")});
    grWords->horizontalHeader()->setStretchLastSection(true);
    grWords->verticalHeader()->hide();
    grWords->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One whole row at a time: SelectedWord looks only at the row of the first selected item.
    grWords->setSelectionMode(QAbstractItemView::SingleSelection);
    lbCount = new QLabel(this);
    pnAdd = new QPushButton(QStringLiteral("&Добавить..."), this);
    pnEdit = new QPushButton(QStringLiteral("&Изменить..."), this);
    pnBan = new QPushButton(QStringLiteral("&Запретить"), this);
    pnRemove = new QPushButton(QStringLiteral("&Удалить"), this);
    pnImport = new QPushButton(QStringLiteral("И&мпорт..."), this);
    pnExport = new QPushButton(QStringLiteral("&Экспорт..."), this);
    pnClose = new QPushButton(QStringLiteral("Закрыть"), this);
    pnAdd->setToolTip(QStringLiteral("Своё слово с оценкой и определением: его находят поиск и автозаполнение"));
    pnBan->setToolTip(QStringLiteral("Не ставить слово ни в один кроссворд"));
    pnImport->setToolTip(QStringLiteral("Строки «СЛОВО<Tab>оценка», «-» вместо оценки — запрет; UTF-8 или Windows-1251"));
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {pnAdd, pnEdit, pnBan, pnRemove, pnImport, pnExport}) {
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then
        // press one of these, such as the one that removes a word.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    buttons->addWidget(pnClose);
    auto* table = new QVBoxLayout;
    table->addWidget(grWords, 1);
    table->addWidget(lbCount);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(table, 1);
    layout->addLayout(buttons);
    connect(pnAdd, &QPushButton::clicked, this, [this] { pnAddClick(); });
    connect(pnEdit, &QPushButton::clicked, this, [this] { pnEditClick(); });
    connect(grWords, &QTableWidget::cellDoubleClicked, this, [this] { pnEditClick(); });
    connect(pnBan, &QPushButton::clicked, this, [this] { pnBanClick(); });
    connect(pnRemove, &QPushButton::clicked, this, [this] { pnRemoveClick(); });
    connect(pnImport, &QPushButton::clicked, this, [this] { pnImportClick(); });
    connect(pnExport, &QPushButton::clicked, this, [this] { pnExportClick(); });
    connect(pnClose, &QPushButton::clicked, this, &QDialog::accept);
    // The three buttons that act on a word follow the selection. SelectWord repeats these steps
    // for the times when the table's signals are blocked.
    connect(grWords, &QTableWidget::itemSelectionChanged, this, [this] {
        const bool any = SelectedWord() != nullptr;
        pnEdit->setEnabled(any);
        pnBan->setEnabled(any);
        pnRemove->setEnabled(any);
    });
    resize(560, 420);
}

void TfmOwnWords::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only a showing made by the program reads the lists again; a restored window keeps its table.
    if (!event->spontaneous())
        ListWords();
}

void TfmOwnWords::ListWords() {
    // The selection is remembered by the word's text, because the pointer from SelectedWord goes
    // into words_, which the next line replaces, and the row number may belong to another word
    // afterwards.
    const std::string selected = SelectedWord() ? SelectedWord()->Word : std::string();
    words_ = ProgramOwnWords().Words();
    // Keeps itemSelectionChanged from running while rows and words_ are being exchanged. The block
    // lasts to the end of the method, so SelectWord has to set the buttons itself.
    const QSignalBlocker quiet(grWords);
    grWords->setRowCount(static_cast<int>(words_.size()));
    std::size_t banned = 0;
    for (std::size_t i = 0; i < words_.size(); ++i) {
        const TOwnWord& word = words_[i];
        const int row = static_cast<int>(i);
        const bool ban = word.Kind == TOwnWordKind::Banned;
        // Bans are part of the total as well: three words with one ban give "Слов: 3, из них
        // запрещено: 1".
        banned += ban ? 1 : 0;
        QTableWidgetItem* shown = Cell(ToQt(word.Word));
        if (ban) {
            QFont struck = shown->font();
            struck.setStrikeOut(true);
            shown->setFont(struck);
        }
        grWords->setItem(row, kColumnWord, shown);
        grWords->setItem(row, kColumnScore, Cell(ban ? QStringLiteral("запрещено") : QString::number(word.Score)));
        grWords->setItem(row, kColumnClue, Cell(QString::fromStdString(word.Clue)));
    }
    // Only these two columns are fitted to their text; the clue, as the last section, stretches
    // over the remaining width.
    grWords->resizeColumnToContents(kColumnWord);
    grWords->resizeColumnToContents(kColumnScore);
    lbCount->setText(QStringLiteral("Слов: %1, из них запрещено: %2").arg(words_.size()).arg(banned));
    SelectWord(selected);
}

// The pointer goes into words_ and is good only until the vector is next assigned; callers copy
// what they need before ListWords. No selection, or a row beyond words_, gives null.
const TOwnWord* TfmOwnWords::SelectedWord() const {
    const QList<QTableWidgetItem*> items = grWords->selectedItems();
    if (items.isEmpty())
        return nullptr;
    const int row = items.front()->row();
    return row >= 0 && static_cast<std::size_t>(row) < words_.size() ? &words_[static_cast<std::size_t>(row)] : nullptr;
}

// Looks for an exact match of the text. A word no longer in the list, such as one just removed,
// clears the selection and so disables the three buttons.
void TfmOwnWords::SelectWord(const std::string& word) {
    const auto found = std::find_if(words_.begin(), words_.end(), [&word](const TOwnWord& own) { return own.Word == word; });
    if (found == words_.end()) {
        grWords->clearSelection();
    } else {
        grWords->selectRow(static_cast<int>(found - words_.begin()));
    }
    const bool any = SelectedWord() != nullptr;
    pnEdit->setEnabled(any);
    pnBan->setEnabled(any);
    pnRemove->setEnabled(any);
}

void TfmOwnWords::pnAddClick() {
    // A new word starts as a scored one with 50 and no clue; nothing is saved if the dialog
    // returns false.
    TOwnWord word{std::string(), TOwnWordKind::Scored, 50, ""};
    if (!AskOwnWord(this, word, false))
        return;
    SaveProgramOwnWord(word);
    ListWords();
    // ListWords has brought back the earlier selection; this moves it to the word just added.
    SelectWord(word.Word);
}

void TfmOwnWords::pnEditClick() {
    const TOwnWord* selected = SelectedWord();
    if (!selected)
        return;
    // The dialog works on a copy, so giving up the edit leaves words_ and the table unchanged.
    TOwnWord word = *selected;
    if (!AskOwnWord(this, word, true))
        return;
    SaveProgramOwnWord(word);
    ListWords();
}

void TfmOwnWords::pnBanClick() {
    const TOwnWord* selected = SelectedWord();
    if (!selected)
        return;
    const std::string word = selected->Word;
    ChangeProgramOwnWords([&](TWordListStore& store, std::string& error) { return store.Ban(word, OwnWordsNow(), error); });
    ListWords();
}

void TfmOwnWords::pnRemoveClick() {
    const TOwnWord* selected = SelectedWord();
    if (!selected)
        return;
    const std::string word = selected->Word;
    bool removed = false;
    ChangeProgramOwnWords([&](TWordListStore& store, std::string& error) { return store.Remove(word, removed, error); });
    // Listing happens whatever the outcome: a removed word loses its selection, while one that is
    // still stored stays selected.
    ListWords();
}

void TfmOwnWords::pnImportClick(const QString& file) {
    const QString path = file.isEmpty() ? QFileDialog::getOpenFileName(this, QStringLiteral("Импорт слов"), QString(), kListFilter)
                                        : file;
    if (path.isEmpty())
        return;
    TWordListRead read;
    // An unreadable or oversized file ends the import here or at the next check, before the store
    // is touched.
    if (!ReadWordListFile(path.toStdString(), read)) {
        ShowMessage(QStringLiteral("Файл %1 не читается.").arg(path));
        return;
    }
    if (read.TooLarge) {
        ShowMessage(QStringLiteral("Файл %1 больше %2 байт.").arg(path).arg(kMaxWordListBytes));
        return;
    }
    std::size_t stored = 0;
    const bool ok = ChangeProgramOwnWords(
        [&](TWordListStore& store, std::string& error) { return store.Import(read.Words, OwnWordsNow(), error, &stored); });
    ListWords();
    // A failed import that stored nothing ends without the summary. If some words did get in
    // before the failure, their count is still reported.
    if (!ok && stored == 0)
        return;
    QString text = QStringLiteral("Добавлено слов: %1.").arg(stored);
    if (read.BadLines > 0) {
        text += QStringLiteral("\nНе прочитано строк: %1").arg(read.BadLines);
        // With 25 bad lines the message gives the full count, 25, but spells out at most 10 of the
        // reasons.
        for (std::size_t i = 0; i < read.Errors.size() && i < kImportErrorsShown; ++i)
            text += QStringLiteral("\nстрока %1: %2").arg(read.Errors[i].Line).arg(QString::fromStdString(read.Errors[i].Reason));
    }
    ShowMessage(text);
}

void TfmOwnWords::pnExportClick(const QString& file) {
    const QString path =
        file.isEmpty() ? QFileDialog::getSaveFileName(this, QStringLiteral("Экспорт слов"), QStringLiteral("мои-слова.txt"), kListFilter)
                       : file;
    if (path.isEmpty())
        return;
    const std::string target = path.toStdString();
    TTargetVerdict verdict = CheckWriteTarget({target, WordListsPath(), false, false, false});
    // The second check runs only if the first one passed, so the verdict names the first refusal
    // met. Either refusal returns before the file is written.
    if (verdict == TTargetVerdict::Writable)
        verdict = CheckMadeListTarget(target, {WordListsPath()});
    if (verdict != TTargetVerdict::Writable) {
        ShowMessage(verdict == TTargetVerdict::WriteProtected
                        ? QStringLiteral("Файл %1 только для чтения; списки не записаны.").arg(path)
                        : QStringLiteral("Файл %1 — не список слов (кроссворд, словарь или база данных); он не изменён.").arg(path));
        return;
    }
    words_ = ProgramOwnWords().Words();
    if (!SaveFileSafely(target, WriteWordList(words_)))
        ShowMessage(QStringLiteral("Файл %1 не записан.").arg(path));
}
