// The dictionary menu: the program's catalogue listed once at start-up from the dictionary
// folders (again when the user's folder changes), toggled item by item, or edited all at once in fmDic.
#include "editor/uMainDic.h"

#include <QAction>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QUrl>

#include <algorithm>
#include <string>

#include "services/uMessage.h"
#include "editor/uMain.h"
#include "platform/Shell.h"
#include "search/uDic.h"

namespace {

const QString SeparatorCaption = QStringLiteral("-");

bool IsSeparatorItem(const QAction* item) {
    return item->isSeparator() || item->text() == SeparatorCaption;
}

// The menu's items mirror the catalogue's entries one to one, created anew; the marks follow
// each later change through the catalogue's listener.
void ShowCatalogueInMenu(TfmMain& main) {
    for (QAction* item : DictionaryItems()) {
        main.mmDictions->removeAction(item);
        item->deleteLater();
    }
    const std::vector<TCatalogueEntry>& entries = Dictionaries().Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto* item = new QAction(QFile::decodeName(QByteArray::fromStdString(entries[i].Caption)), &main);
        item->setCheckable(true);
        item->setChecked(entries[i].Ticked);
        QObject::connect(item, &QAction::triggered, &main, [&main, item](bool checkedNow) {
            // Qt flipped the mark before telling; the handler flips it from where the click
            // found it.
            item->setChecked(!checkedNow);
            main.mmDicsClick(item);
        });
        QObject::connect(item, &QAction::toggled, &main,
                         [i](bool checked) { Dictionaries().SetTicked(i, checked); });
        main.mmDictions->insertAction(main.N2, item);
    }
}

void ShowCatalogueMarks() {
    const std::vector<QAction*> items = DictionaryItems();
    const std::vector<TCatalogueEntry>& entries = Dictionaries().Entries();
    for (std::size_t i = 0; i < items.size() && i < entries.size(); ++i)
        items[i]->setChecked(entries[i].Ticked);
}

}  // namespace

std::vector<QAction*> DictionaryItems() {
    std::vector<QAction*> items;
    if (!fmMain || !fmMain->mmDictions)
        return items;
    for (QAction* item : fmMain->mmDictions->actions()) {
        if (IsSeparatorItem(item))
            break;
        items.push_back(item);
    }
    return items;
}

void TfmMain::BuildDictionaryMenu() {
    Dictionaries().SetListener(ShowCatalogueMarks);
    Dictionaries().ListAnew(ListedDictionaryPaths());
    ShowCatalogueInMenu(*this);
    ShowFirstDictionaryItems();
}

void TfmMain::ShowFirstDictionaryItems() {
    const std::vector<QAction*> items = DictionaryItems();
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i]->setVisible(i < kMaxDictionaryMenuItems);
    if (!mmMoreDics) {
        mmMoreDics = new QAction(this);
        mmDictions->insertAction(mmChangeDic, mmMoreDics);
        connect(mmMoreDics, &QAction::triggered, this, &TfmMain::mmChangeDicClick);
    }
    const std::size_t hidden = items.size() > kMaxDictionaryMenuItems ? items.size() - kMaxDictionaryMenuItems : 0;
    mmMoreDics->setText(QStringLiteral("Ещё словарей: %1 (Сменить словарь...)").arg(hidden));
    mmMoreDics->setVisible(hidden > 0);
}

void TfmMain::RebuildDictionaryMenu() {
    Dictionaries().ListAgain(ListedDictionaryPaths());
    ShowCatalogueInMenu(*this);
    ShowFirstDictionaryItems();
}

void TfmMain::mmOpenDicFolderClick() {
    const QString folder = UserDictionaryFolderPath();
    if (!QDir().mkpath(folder)) {
        ShowMessage(QStringLiteral("Не могу создать папку ") + folder);
        return;
    }
    ShellOpener()(QUrl::fromLocalFile(QDir(folder).absolutePath()));
}

void TfmMain::mmDicsClick(QAction* sender) {
    const std::vector<QAction*> items = DictionaryItems();
    const auto clicked = std::find(items.begin(), items.end(), sender);
    if (clicked != items.end())
        Dictionaries().Toggle(static_cast<std::size_t>(clicked - items.begin()));
}

void TfmMain::mmChangeDicClick() {
    if (Dictionaries().Empty()) {
        ShowMessage(QStringLiteral("Не найдены словари в каталоге Dictions !"));
        return;
    }
    fmDic->exec();
}
