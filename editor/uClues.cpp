#include "editor/uClues.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <set>

#include "basics/Cp1251.h"
#include "dialogs/uMessage.h"
#include "editor/uMain.h"
#include "editor/uMainDic.h"
#include "editor/uMainPuzzle.h"
#include "platform/StringGrid.h"
#include "platform/Text.h"
#include "platform/WaitCursor.h"
#include "puzzle/ClueLookup.h"
#include "grid/SlotFinder.h"

namespace {

enum TColumn { coNumber = 0, coWord = 1, coClue = 2 };

QTableWidget* ClueTable(QWidget* parent) {
    auto* table = new QTableWidget(0, 3, parent);
    table->setHorizontalHeaderLabels({QStringLiteral("№"), QStringLiteral("Слово"), QStringLiteral("Определение")});
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(coNumber, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(coWord, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    return table;
}

QWidget* Titled(const QString& title, QWidget* content) {
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(content);
    return box;
}

QTableWidgetItem* ReadOnlyItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

}  // namespace

TfmClues::TfmClues(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Определения"));
    resize(760, 520);

    tbAcross = ClueTable(this);
    tbDown = ClueTable(this);
    lbUnplaced = new QListWidget(this);
    lbUnplaced->setMaximumHeight(90);
    btFill = new QPushButton(QStringLiteral("Заполнить из словарей"), this);
    btFill->setToolTip(QStringLiteral("Пустые определения заполненных слов взять из отмеченных словарей"));
    btRemove = new QPushButton(QStringLiteral("Удалить"), this);
    btRemove->setToolTip(QStringLiteral("Удалить выбранное определение без места"));
    btClose = new QPushButton(QStringLiteral("Закрыть"), this);
    // Enter closes the window (or ends an edit in a table), never fills or removes by accident.
    btFill->setAutoDefault(false);
    btRemove->setAutoDefault(false);
    btClose->setDefault(true);

    auto* lists = new QSplitter(Qt::Horizontal, this);
    lists->addWidget(Titled(QStringLiteral("По горизонтали"), tbAcross));
    lists->addWidget(Titled(QStringLiteral("По вертикали"), tbDown));

    auto* unplacedRow = new QHBoxLayout;
    unplacedRow->addWidget(lbUnplaced, 1);
    unplacedRow->addWidget(btRemove, 0, Qt::AlignTop);
    auto* unplaced = new QGroupBox(QStringLiteral("Определения без места в сетке"), this);
    unplaced->setLayout(unplacedRow);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btFill);
    buttons->addStretch(1);
    buttons->addWidget(btClose);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lists, 1);
    layout->addWidget(unplaced);
    layout->addLayout(buttons);

    connect(tbAcross, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { ClueEdited(tbAcross, item); });
    connect(tbDown, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { ClueEdited(tbDown, item); });
    connect(btFill, &QPushButton::clicked, this, &TfmClues::btFillClick);
    connect(btRemove, &QPushButton::clicked, this, &TfmClues::btRemoveClick);
    connect(btClose, &QPushButton::clicked, this, &QDialog::accept);
    Fill();
}

void TfmClues::Fill() {
    filling_ = true;
    view_ = ViewPuzzle(fmMain->SG->Cells(), Clues);
    FillTable(tbAcross, view_.Across);
    FillTable(tbDown, view_.Down);
    lbUnplaced->clear();
    for (const TClue& clue : view_.Unplaced)
        lbUnplaced->addItem(QString::fromStdString(clue.Text));
    btRemove->setEnabled(!view_.Unplaced.empty());
    filling_ = false;
}

void TfmClues::FillTable(QTableWidget* table, const std::vector<TClueLine>& lines) {
    table->setRowCount(static_cast<int>(lines.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        const TClueLine& line = lines[static_cast<std::size_t>(row)];
        table->setItem(row, coNumber, ReadOnlyItem(QString::number(line.Number)));
        table->setItem(row, coWord, ReadOnlyItem(QString::fromStdString(line.Answer)));
        table->setItem(row, coClue, new QTableWidgetItem(QString::fromStdString(line.Text)));
    }
}

void TfmClues::ClueEdited(QTableWidget* table, QTableWidgetItem* item) {
    if (filling_ || item->column() != coClue)
        return;
    std::vector<TClueLine>& lines = table == tbAcross ? view_.Across : view_.Down;
    const int row = item->row();
    if (row < 0 || static_cast<std::size_t>(row) >= lines.size())
        return;
    const TSlot& slot = lines[static_cast<std::size_t>(row)].Slot;
    const std::string text = item->text().trimmed().toStdString();
    ChangeClues([&] { Clues.SetText(fmMain->SG->Cells(), slot.Col, slot.Row, slot.Direction, text); });
    // The rows stay as they are (the item is still being committed); only the kept text.
    lines[static_cast<std::size_t>(row)].Text =
        Clues.TextOf(fmMain->SG->Cells(), slot.Col, slot.Row, slot.Direction);
}

void TfmClues::btFillClick() {
    std::set<std::string> messages;
    const std::vector<TDictionaryFile> dictionaries = DictionaryFiles();
    const TSearchMessage message = [&messages](const std::string& text) { messages.insert(text); };
    ChangeClues([&] {
        TWaitCursor wait;
        const TGridCells& cells = fmMain->SG->Cells();
        for (const std::vector<TClueLine>* lines : {&view_.Across, &view_.Down})
            for (const TClueLine& line : *lines) {
                if (!line.Text.empty())
                    continue;
                const std::string definition = FirstDefinition(SlotPattern(cells, line.Slot), dictionaries, message);
                if (!definition.empty())
                    Clues.SetText(cells, line.Slot.Col, line.Slot.Row, line.Slot.Direction, Cp1251ToUtf8(definition));
            }
    });
    for (const std::string& text : messages)
        ShowMessage(ToQt(text));
    Fill();
}

void TfmClues::btRemoveClick() {
    const int row = lbUnplaced->currentRow();
    if (row < 0 || static_cast<std::size_t>(row) >= view_.Unplaced.size())
        return;
    const std::vector<std::size_t> unplaced = Clues.Unplaced(fmMain->SG->Cells());
    if (static_cast<std::size_t>(row) >= unplaced.size())
        return;
    ChangeClues([&] { Clues.Remove(unplaced[static_cast<std::size_t>(row)]); });
    Fill();
}
