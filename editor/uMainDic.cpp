// The dictionary menu: the program's catalogue listed once at start-up from the dictionary
// folders (again when the user's folder changes), toggled item by item, or edited all at once
// in fmDic; and the word choice and global search of "&Кроссворд", whose windows are made on
// first use.
#include "editor/uMainDic.h"

#include <QAction>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QUrl>

#include <algorithm>
#include <string>

#include "basics/CellKinds.h"
#include "basics/Cp1251.h"
#include "editor/MenuItems.h"
#include "editor/uMain.h"
#include "editor/uMainDic.h"
#include "grid/SlotFinder.h"
#include "platform/Shell.h"
#include "platform/StringGrid.h"
#include "search/uDic.h"
#include "search/OwnWordMenu.h"
#include "search/uWords.h"
#include "search/uGetMeWord.h"
#include "search/uGlobalSearch.h"
#include "search/uGlobalWrite.h"
#include "services/uMessage.h"

namespace {

const QString SeparatorCaption = QStringLiteral("-");

// A real Qt separator counts, and so does an ordinary item whose text is just "-".
bool IsSeparatorItem(const QAction* item) {
    return item->isSeparator() || item->text() == SeparatorCaption;
}

// This is the catalogue's listener. Items and entries are paired by position, and the loop stops
// at the shorter list because the two can differ in length between a new listing and the menu's
// rebuild. A mark that changes here emits toggled, which hands SetTicked the value the catalogue
// already holds.
void ShowCatalogueMarks() {
    const std::vector<QAction*> items = DictionaryItems();
    const std::vector<TCatalogueEntry>& entries = Dictionaries().Entries();
    for (std::size_t i = 0; i < items.size() && i < entries.size(); ++i)
        items[i]->setChecked(entries[i].Ticked);
}

}  // namespace

std::vector<QAction*> DictionaryItems() {
    std::vector<QAction*> items;
    // Without a main window or its menu the list is empty, so callers simply find no items.
    if (!fmMain || !fmMain->mmDictions)
        return items;
    for (QAction* item : fmMain->mmDictions->actions()) {
        // Stopping at the first separator keeps the commands after it out of the list. Hidden
        // items are still counted, so item i matches entry i past the visible limit too.
        if (IsSeparatorItem(item))
            break;
        items.push_back(item);
    }
    return items;
}

// The separator goes in first: dictionary items are later inserted before it, and the commands
// added here stay behind it.
TDictionaryCommands::TDictionaryCommands(TfmMain& main) : TMainFeature(main) {
    // A plain separator: the styles draw a separator's text beside its line.
    N2 = main.mmDictions->addSeparator();
    mmChangeDic = main.mmDictions->addAction(QStringLiteral("Сменить словарь..."));
    mmOpenDicFolder = AddItem(main.mmDictions, QStringLiteral("Открыть папку словарей"),
                              QStringLiteral("Открыть папку своих словарей в файловом менеджере"));
    mmFind = NewItem(&main, QStringLiteral("&Подобрать Слово..."), QStringLiteral("Подобрать слово для данной ячейки"));
    main.mmCrossword->insertAction(main.mmFont, mmFind);
    mmGlobalSearch = NewItem(&main, QStringLiteral("&Глобальный Поиск..."),
                             QStringLiteral("Найти слова по образцу или по определению"),
                             QKeySequence(Qt::CTRL | Qt::Key_F));
    main.mmCrossword->insertAction(main.N5, mmGlobalSearch);
    iiFind = new QAction(QStringLiteral("&Подобрать Слово"), main.PopupMenu1);
    const QList<QAction*> context = main.PopupMenu1->actions();
    // The item takes the first place in the context menu; with a null position, for an empty menu,
    // insertAction appends.
    main.PopupMenu1->insertAction(context.isEmpty() ? nullptr : context.first(), iiFind);
    main.PopupMenu1->setDefaultAction(iiFind);
    main.PlaceOnToolBar(10, mmFind);
    main.PlaceOnToolBar(11, mmChangeDic);

    connect(mmChangeDic, &QAction::triggered, this, &TDictionaryCommands::mmChangeDicClick);
    connect(mmOpenDicFolder, &QAction::triggered, this, &TDictionaryCommands::mmOpenDicFolderClick);
    connect(mmFind, &QAction::triggered, this, &TDictionaryCommands::mmFindClick);
    connect(iiFind, &QAction::triggered, this, &TDictionaryCommands::mmFindClick);
    connect(mmGlobalSearch, &QAction::triggered, this, &TDictionaryCommands::mmGlobalSearchClick);
}

void TDictionaryCommands::Start() { BuildDictionaryMenu(); }

// The menu's items mirror the catalogue's entries one to one, created anew; the marks follow
// each later change through the catalogue's listener.
void TDictionaryCommands::ShowCatalogueInMenu() {
    QMenu* menu = Main().mmDictions;
    // The loop runs over a copy of the list, so taking items out of the menu does not disturb it.
    // They must leave the menu at once: deleteLater waits for the event loop, and until then
    // DictionaryItems would still count them.
    for (QAction* item : DictionaryItems()) {
        menu->removeAction(item);
        item->deleteLater();
    }
    const std::vector<TCatalogueEntry>& entries = Dictionaries().Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto* item = new QAction(QFile::decodeName(QByteArray::fromStdString(entries[i].Caption)), &Main());
        item->setCheckable(true);
        // The mark is set before toggled is connected, so building the menu does not write marks
        // back to the catalogue.
        item->setChecked(entries[i].Ticked);
        // For an unticked item, a click makes Qt tick it and emit toggled(true), then
        // triggered(true). The handler unticks it, which emits toggled(false), so the entry is
        // back to unticked when mmDicsClick asks the catalogue to toggle it.
        connect(item, &QAction::triggered, this, [this, item](bool checkedNow) {
            // Qt flipped the mark before telling; the handler flips it from where the click
            // found it.
            item->setChecked(!checkedNow);
            mmDicsClick(item);
        });
        // The index is captured by value and holds only for the present listing, so each new
        // listing needs new items.
        connect(item, &QAction::toggled, this, [i](bool checked) { Dictionaries().SetTicked(i, checked); });
        menu->insertAction(N2, item);
    }
}

// The order matters: the entries must be listed before items can mirror them, and the items must
// exist before the surplus ones are hidden.
void TDictionaryCommands::BuildDictionaryMenu() {
    Dictionaries().SetListener(ShowCatalogueMarks);
    Dictionaries().ListAnew(ListedDictionaryPaths());
    ShowCatalogueInMenu();
    ShowFirstDictionaryItems();
}

// Surplus items are hidden, not removed, because their positions are the catalogue's indices.
void TDictionaryCommands::ShowFirstDictionaryItems() {
    const std::vector<QAction*> items = DictionaryItems();
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i]->setVisible(i < kMaxDictionaryMenuItems);
    // Made once and reused by later rebuilds. Its place before mmChangeDic is behind the
    // separator, so it is never taken for a dictionary.
    if (!mmMoreDics) {
        mmMoreDics = new QAction(&Main());
        Main().mmDictions->insertAction(mmChangeDic, mmMoreDics);
        connect(mmMoreDics, &QAction::triggered, this, &TDictionaryCommands::mmChangeDicClick);
    }
    // The sizes are unsigned, so they are compared before subtracting: 23 items give 3 hidden,
    // while 20 or fewer give 0 and the item disappears.
    const std::size_t hidden = items.size() > kMaxDictionaryMenuItems ? items.size() - kMaxDictionaryMenuItems : 0;
    mmMoreDics->setText(QStringLiteral("Ещё словарей: %1 (Сменить словарь...)").arg(hidden));
    mmMoreDics->setVisible(hidden > 0);
}

// Unlike the start-up path, this uses ListAgain and leaves the listener as it was set; the items
// are then created anew, since their captured indices belong to the old listing.
void TDictionaryCommands::RebuildDictionaryMenu() {
    Dictionaries().ListAgain(ListedDictionaryPaths());
    ShowCatalogueInMenu();
    ShowFirstDictionaryItems();
}

void TDictionaryCommands::mmOpenDicFolderClick() {
    const QString folder = UserDictionaryFolderPath();
    // mkpath also creates missing parent folders and succeeds when the folder already exists, so
    // the message appears only when there is no folder to open.
    if (!QDir().mkpath(folder)) {
        ShowMessage(QStringLiteral("Не могу создать папку ") + folder);
        return;
    }
    ShellOpener()(QUrl::fromLocalFile(QDir(folder).absolutePath()));
}

// The item's position in the menu is the entry's index; an item no longer in the menu is ignored.
void TDictionaryCommands::mmDicsClick(QAction* sender) {
    const std::vector<QAction*> items = DictionaryItems();
    const auto clicked = std::find(items.begin(), items.end(), sender);
    if (clicked != items.end())
        Dictionaries().Toggle(static_cast<std::size_t>(clicked - items.begin()));
}

// Also runs when the "more dictionaries" item is clicked. With an empty catalogue the choice
// window is not opened.
void TDictionaryCommands::mmChangeDicClick() {
    if (Dictionaries().Empty()) {
        ShowMessage(QStringLiteral("Не найдены словари в каталоге Dictions !"));
        return;
    }
    fmDic->exec();
}

// The callbacks ask for the document when they are called, not now. They capture this object, so
// it must live as long as the menu can call them.
void TDictionaryCommands::GiveCrosswordBans(TOwnWordMenu& menu) {
    menu.CrosswordBans = [this] { return Document().CrosswordBans(); };
    menu.OnCrosswordBan = [this](const std::string& word, bool banned) { Document().BanInCrossword(word, banned); };
}

void TDictionaryCommands::mmFindClick() {
    // Without a current cell there is no slot to ask about, and nothing changes.
    const int col = Grid().Col();
    const int row = Grid().Row();
    if (!Document().Cells().Contains(col, row))
        return;
    GiveCrosswordBans(*fmWords->mnOwnWords);
    // The cell was read before the choice, so the result goes to the cell that was asked about.
    // The edit is opened only once the choice is made.
    const TWordChoice choice = GetMeWord(Document().Cells(), col, row);
    TCrosswordEdit edit(Document());
    switch (choice.Kind) {
    case TWordChoice::TKind::Nothing:
        return;
    case TWordChoice::TKind::ClearBlock:
        edit.Cells().SetCell(col, row, EmptyCell);
        return;
    case TWordChoice::TKind::WriteSlot:
        WriteSlot(edit.Cells(), choice.Slot, choice.Word);
        // An empty definition leaves the slot's present clue alone. Words come with definitions in
        // CP1251, while the clue is stored as UTF-8.
        if (!choice.Definition.empty())
            edit.SetClue(choice.Slot.Col, choice.Slot.Row, choice.Slot.Direction, Cp1251ToUtf8(choice.Definition));
        return;
    }
}

void TDictionaryCommands::mmGlobalSearchClick() {
    // The window is made once, owned by the main window, and its callbacks are set only then. The
    // word goes through whichever cell is current when it is written, not when the window was
    // opened.
    if (!fmGlobalSearch) {
        fmGlobalSearch = new TfmGlobalSearch(&Main());
        fmGlobalSearch->OnWriteWord = [this](const std::string& word) { WriteWordThroughCurrentCell(Document(), word); };
        GiveCrosswordBans(*fmGlobalSearch->mnOwnWords);
    }
    // Beside the grid, not over it: the author clicks a cell, then writes a word found there.
    fmGlobalSearch->show();
    // show does nothing for a window already open, so a repeated command needs these calls to
    // bring it forward.
    fmGlobalSearch->raise();
    fmGlobalSearch->activateWindow();
}
