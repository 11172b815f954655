// The dictionary catalogue kept in the main window's "&Словарь" menu: built once at start-up
// from the dictionary folder, toggled item by item, or edited all at once in fmDic.
#include "editor/uMainDic.h"

#include <QAction>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QUrl>

#include <string>

#include "dialogs/uMessage.h"
#include "editor/uMain.h"
#include "editor/Options.h"
#include "platform/Shell.h"
#include "search/core/DictionaryFolders.h"
#include "search/uDic.h"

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
        files.push_back({item->data().toByteArray().toStdString(), item->isChecked()});
    }
    return files;
}

QString UserDictionaryFolderPath() {
    const std::string setting = QFile::encodeName(ReadOptions().UserDictions).toStdString();
    return QFile::decodeName(QByteArray::fromStdString(UserDictionaryFolder(setting)));
}

void TfmMain::BuildDictionaryMenu() {
    // The item keeps the path as the file system spells it: its caption may have been lowered.
    const std::string userFolder = QFile::encodeName(UserDictionaryFolderPath()).toStdString();
    for (const std::string& path : DictionaryPaths(DictionaryFolders(userFolder))) {
        const QByteArray filePath = QByteArray::fromStdString(path);
        const QByteArray fileName = filePath.mid(filePath.lastIndexOf('/') + 1);
        auto* item = new QAction(LowerLatin(QFile::decodeName(fileName)), this);
        item->setData(filePath);
        item->setCheckable(true);
        item->setChecked(true);
        connect(item, &QAction::triggered, this, [this, item](bool checkedNow) {
            // Qt flipped the mark before telling; the handler flips it from where the click
            // found it.
            item->setChecked(!checkedNow);
            mmDicsClick(item);
        });
        mmDictions->insertAction(N2, item);
    }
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
    // A dictionary still listed keeps its check mark.
    QList<QByteArray> unticked;
    for (QAction* item : DictionaryItems()) {
        if (!item->isChecked())
            unticked.append(item->data().toByteArray());
        mmDictions->removeAction(item);
        item->deleteLater();
    }
    BuildDictionaryMenu();
    for (QAction* item : DictionaryItems())
        item->setChecked(!unticked.contains(item->data().toByteArray()));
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
