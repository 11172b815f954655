/*
 * Shows the document's clues in two tables and passes each change back to it. Typing in a table
 * and double-clicking an offer take one path: the model's setData calls SetClue, which edits the
 * document and returns the text it kept. Fill copies the document into view_, the models and the
 * list of unplaced clues, and runs again after a bulk fill or a removal. The offers belong to the
 * table and row in offersFor_ and offersRow_, which Fill resets because its new lines may not
 * match them.
 */
#include "editor/uClues.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QStringListModel>
#include <QTableView>
#include <QVBoxLayout>

#include <set>

#include "basics/Cp1251.h"
#include "clues/ClueCollection.h"
#include "services/uMessage.h"
#include "editor/uClueLibrary.h"
#include "editor/uClueTableModel.h"
#include "services/OwnWordLists.h"
#include "services/ProgramDictionaries.h"
#include "puzzle/CrosswordDocument.h"
#include "platform/Text.h"
#include "platform/WaitCursor.h"
#include "grid/SlotFinder.h"
#include "services/WindowGeometry.h"

namespace {

// Rows looked at to size the number and word columns: enough for their widest kinds, few
// enough that a crossword of 60,000 clues opens at once.
constexpr int kRowsSized = 200;

// The model is set here, so the table already has its final selection model when the constructor
// connects to it; setting another model later would replace that and leave the connection behind.
QTableView* ClueTable(TClueTableModel* model, QWidget* parent) {
    auto* table = new QTableView(parent);
    table->setModel(model);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setResizeContentsPrecision(kRowsSized);
    table->horizontalHeader()->setSectionResizeMode(TClueTableModel::coNumber, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(TClueTableModel::coWord, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    // One line of text a row, with a little room: the style's default is far taller.
    const int rowHeight = table->fontMetrics().height() + 6;
    // The minimum is lowered along with the default, since the header lets no row be smaller than
    // its minimum. With a font 15 pixels high both become 21.
    table->verticalHeader()->setMinimumSectionSize(rowHeight);
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
    return table;
}

// The box is made without a parent; the splitter or layout it is added to takes ownership, and the
// box in turn takes over content.
QWidget* Titled(const QString& title, QWidget* content) {
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(content);
    return box;
}

// The set drops repeats, so three equal messages and one other give two boxes. They appear in
// sorted order, not in the order they arose.
void ShowMessages(const std::vector<std::string>& messages) {
    for (const std::string& text : std::set<std::string>(messages.begin(), messages.end()))
        ShowMessage(ToQt(text));
}

}  // namespace

TfmClues::TfmClues(TCrosswordDocument& document, QWidget* parent) : QDialog(parent), document_(document) {
    setWindowTitle(QStringLiteral("Определения"));
    resize(760, 600);

    // The line is looked up at the moment of the edit, so the callback stays right after SetLines
    // has replaced the lines. The row must be one of the model's; at() throws otherwise.
    acrossModel_ = new TClueTableModel([this](std::size_t row, const std::string& text) {
        return SetClue(acrossModel_->Lines().at(row), text);
    }, this);
    downModel_ = new TClueTableModel([this](std::size_t row, const std::string& text) {
        return SetClue(downModel_->Lines().at(row), text);
    }, this);
    tbAcross = ClueTable(acrossModel_, this);
    tbDown = ClueTable(downModel_, this);
    lbOffers = new QListWidget(this);
    lbOffers->setMaximumHeight(90);
    lbOffers->setToolTip(QStringLiteral("Двойной щелчок делает определение определением слова"));
    unplacedModel_ = new QStringListModel(this);
    lbUnplaced = new QListView(this);
    lbUnplaced->setModel(unplacedModel_);
    lbUnplaced->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lbUnplaced->setUniformItemSizes(true);
    lbUnplaced->setMaximumHeight(90);
    btFill = new QPushButton(QStringLiteral("Заполнить из словарей"), this);
    btFill->setToolTip(QStringLiteral("Пустые определения заполненных слов взять из библиотеки определений, "
                                      "затем из отмеченных словарей"));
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
    gbUnplaced = unplaced;

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btFill);
    buttons->addStretch(1);
    buttons->addWidget(btClose);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lists, 1);
    layout->addWidget(Titled(QStringLiteral("Предлагаемые определения (сначала из библиотеки)"), lbOffers));
    layout->addWidget(unplaced);
    layout->addLayout(buttons);

    // Both tables share one offers list, and the captured table tells ShowOffers whose row has
    // changed.
    for (QTableView* table : {tbAcross, tbDown})
        connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this, table](const QModelIndex&, const QModelIndex&) { ShowOffers(table); });
    connect(lbOffers, &QListWidget::itemDoubleClicked, this, &TfmClues::lbOffersDoubleClick);
    connect(btFill, &QPushButton::clicked, this, &TfmClues::btFillClick);
    connect(btRemove, &QPushButton::clicked, this, &TfmClues::btRemoveClick);
    connect(btClose, &QPushButton::clicked, this, &QDialog::accept);
    Fill();
    RestoreWindowGeometry(*this, GeometryKey);
}

const QString TfmClues::GeometryKey = QStringLiteral("clues");

// Accepting, rejecting and closing the window all end here, so this one place catches them all.
// The geometry is taken before the base class hides the window.
void TfmClues::done(int result) {
    KeepWindowGeometry(*this, GeometryKey);
    QDialog::done(result);
}

void TfmClues::Fill() {
    view_ = ViewPuzzle(document_.Cells(), document_.Clues());
    // The models get copies; view_ stays as the record of what is listed, and btRemoveClick checks
    // its row against it.
    acrossModel_->SetLines(view_.Across);
    downModel_->SetLines(view_.Down);
    QStringList unplaced;
    unplaced.reserve(static_cast<qsizetype>(view_.Unplaced.size()));
    for (const TClue& clue : view_.Unplaced)
        unplaced.append(QString::fromStdString(clue.Text));
    unplacedModel_->setStringList(unplaced);
    btRemove->setEnabled(!view_.Unplaced.empty());
    gbUnplaced->setVisible(!view_.Unplaced.empty());
    // The offers were made for a row of the old lines. With the list empty and no table
    // remembered, a double click cannot write an old offer into a different slot.
    lbOffers->clear();
    offersFor_ = nullptr;
    offersRow_ = -1;
}

// Does the work of both tables' edits. The returned text is what the model is told was kept.
std::string TfmClues::SetClue(const TClueLine& line, const std::string& text) {
    const TSlot& slot = line.Slot;
    // The edit object lives for this statement alone, so the change is complete before the clue is
    // read back below.
    TCrosswordEdit(document_).SetClue(slot.Col, slot.Row, slot.Direction, text);
    const TGridCells& cells = document_.Cells();
    const std::string kept = document_.Clues().TextOf(cells, slot.Col, slot.Row, slot.Direction);
    // A cleared clue is not recorded. SlotPattern gives the letters in Cp1251 and RememberClue
    // takes UTF-8, hence the conversion.
    if (!kept.empty())
        RememberClue(Cp1251ToUtf8(SlotPattern(cells, slot)), kept, document_.FileName());
    return kept;
}

// Made afresh for each use: the library may be null while it is busy or given up, and may have
// changed since the last call. The result holds a reference to messages, which must outlive it.
TClueSources TfmClues::Sources(std::vector<std::string>& messages) const {
    TClueSources sources;
    sources.Library = SessionClueLibrary();
    sources.Collection = &ShippedClueCollection();
    sources.Own = ProgramOwnWords(document_.CrosswordBans());
    sources.Dictionaries = DictionaryFiles();
    // Messages are only gathered here, and the caller shows them once its work on the clues is
    // over.
    sources.Message = [&messages](const std::string& text) { messages.push_back(text); };
    return sources;
}

void TfmClues::ShowOffers(QTableView* table) {
    lbOffers->clear();
    offersFor_ = table;
    // With no current row this is -1, and the list stays empty, so there is no offer to click.
    offersRow_ = table->currentIndex().row();
    const auto* model = static_cast<const TClueTableModel*>(table->model());
    if (offersRow_ < 0 || static_cast<std::size_t>(offersRow_) >= model->Lines().size())
        return;
    std::vector<std::string> messages;
    const TClueSources sources = Sources(messages);
    const TSlot& slot = model->Lines()[static_cast<std::size_t>(offersRow_)].Slot;
    for (const TClueOffer& offer : ClueOffers(SlotPattern(document_.Cells(), slot), sources)) {
        auto* item = new QListWidgetItem(QString::fromStdString(offer.Text), lbOffers);
        if (offer.FromLibrary)
            item->setToolTip(QStringLiteral("Из библиотеки определений"));
    }
    // Shown after the list is complete and after the last use of slot, which refers into the
    // model's lines.
    ShowMessages(messages);
}

void TfmClues::lbOffersDoubleClick(QListWidgetItem* item) {
    if (!item || !offersFor_)
        return;
    auto* model = static_cast<TClueTableModel*>(offersFor_->model());
    model->setData(model->index(offersRow_, TClueTableModel::coClue), item->text(), Qt::EditRole);
}

void TfmClues::btFillClick() {
    std::vector<std::string> messages;
    const TClueSources sources = Sources(messages);
    {
        TWaitCursor wait;
        // A single edit spans the whole filling, however many clues it sets. The block ends it and
        // restores the cursor before messages are shown and Fill reads the document.
        TCrosswordEdit edit(document_);
        FillEmptyClues(edit.Cells(), edit.Clues(), sources);
    }
    ShowMessages(messages);
    Fill();
}

void TfmClues::btRemoveClick() {
    const int row = lbUnplaced->currentIndex().row();
    if (row < 0 || static_cast<std::size_t>(row) >= view_.Unplaced.size())
        return;
    // The list shows texts, while removal needs positions among all the document's clues. If this
    // gives 2 and 7, row 1 removes clue 7; that holds as long as it runs in the order of
    // view_.Unplaced. The second check covers a document that now has fewer unplaced clues than
    // the list.
    const std::vector<std::size_t> unplaced = document_.Clues().Unplaced(document_.Cells());
    if (static_cast<std::size_t>(row) >= unplaced.size())
        return;
    TCrosswordEdit(document_).Clues().Remove(unplaced[static_cast<std::size_t>(row)]);
    Fill();
}
