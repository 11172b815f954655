// The dictionary catalogue kept in the main window's "&Словарь" menu: built once at start-up
// from the dictionary folder, toggled item by item, or edited all at once in fmDic.
#include "editor/uMainDic.h"

#include <QAction>
#include <QByteArray>
#include <QFile>
#include <QMenu>

#include <string>

#include "dialogs/uMessage.h"
#include "editor/uMain.h"
#include "search/core/DictionaryFolder.h"
#include "search/uDic.h"

const QString DictionaryFolder = QStringLiteral("Dictions");

namespace {

const QString SeparatorCaption = QStringLiteral("-");

// Only the ASCII capitals are lowered; Cyrillic and every other character stay.
QString LowerLatin(QString caption) {
    for (QChar& ch : caption) {
        if (ch >= u'A' && ch <= u'Z')
            ch = QChar(ch.unicode() - u'A' + u'a');
    }
    return caption;
}

bool IsSeparatorItem(const QAction* item) {
    return item->isSeparator() || item->text() == SeparatorCaption;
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

std::vector<TDictionaryFile> DictionaryFiles() {
    std::vector<TDictionaryFile> files;
    for (const QAction* item : DictionaryItems()) {
        const std::string fileName = item->data().toByteArray().toStdString();
        files.push_back({DictionaryFolder.toStdString() + "/" + fileName, item->isChecked()});
    }
    return files;
}

void TfmMain::BuildDictionaryMenu() {
    // The item keeps the name as the file system spells it: its caption may have been lowered.
    for (const std::string& name : ListDictionaryNames(DictionaryFolder.toStdString())) {
        const QByteArray fileName = QByteArray::fromStdString(name);
        auto* item = new QAction(LowerLatin(QFile::decodeName(fileName)), this);
        item->setData(fileName);
        item->setCheckable(true);
        item->setChecked(true);
        connect(item, &QAction::triggered, this, [this, item](bool checkedNow) {
            // Qt flipped the mark before telling; the handler flips it from where the click
            // found it.
            item->setChecked(!checkedNow);
            mmDicsClick(item);
        });
        const QList<QAction*> present = mmDictions->actions();
        mmDictions->insertAction(present.isEmpty() ? nullptr : present.first(), item);
    }
}

void TfmMain::mmDicsClick(QAction* sender) {
    if (sender)
        sender->setChecked(!sender->isChecked());
}

void TfmMain::mmChangeDicClick() {
    if (DictionaryItems().empty()) {
        ShowMessage(QStringLiteral("Не найдены словари в каталоге Dictions !"));
        return;
    }
    fmDic->exec();
}
