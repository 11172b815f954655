#pragma once
// The dictionary and search commands of the main window: the "&Словарь" menu, which shows the
// program's catalogue (services/ProgramDictionaries.h) before its "-" separator, one item per
// entry, then the catalogue's commands; and the searches of "&Кроссворд": the word choice for
// the current cell (also the grid's default context item) and the global search. A click on
// a dictionary item or the choice window changes the catalogue; the menu follows it.
#include <cstddef>
#include <vector>

#include "editor/MainFeature.h"
#include "services/ProgramDictionaries.h"

class TOwnWordMenu;

// Dictionary items the menu shows; beyond them the items are kept but hidden, so that the
// menu stays on the screen with its commands, and one item after the separator names how many
// more there are and opens the choice window.
inline constexpr std::size_t kMaxDictionaryMenuItems = 20;

// The items before the separator, in menu order: item i shows entry i of the catalogue.
std::vector<QAction*> DictionaryItems();

class TDictionaryCommands : public TMainFeature {
public:
    explicit TDictionaryCommands(TfmMain& main);

    QAction* N2 = nullptr;         // the "-" item ending the dictionary items
    QAction* mmChangeDic = nullptr;
    QAction* mmMoreDics = nullptr;  // after N2, shown when the menu hides dictionary items
    QAction* mmOpenDicFolder = nullptr; // "Открыть папку словарей": the user's own folder
    QAction* mmFind = nullptr;     // "&Подобрать Слово...": the word choice window for the cell
    QAction* iiFind = nullptr;     // the same, the grid's default context item
    QAction* mmGlobalSearch = nullptr;

    // Lists the catalogue from the dictionary folders and shows it.
    void Start() override;
    void BuildDictionaryMenu();
    void ShowFirstDictionaryItems();
    // Lists the dictionary folders again (the user's folder changed); marks are kept.
    void RebuildDictionaryMenu();
    void mmDicsClick(QAction* sender);
    void mmChangeDicClick();
    void mmOpenDicFolderClick();
    void mmFindClick();
    void mmGlobalSearchClick();

private:
    void ShowCatalogueInMenu();
    // The search window's menu of the author's words bans words in this crossword through
    // the document.
    void GiveCrosswordBans(TOwnWordMenu& menu);
};
