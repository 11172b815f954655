/*
 * Keeps one list of paths in step in three places: the vector, the settings file and the menu's
 * items. Read fills the vector from the settings and refreshes the menu; Remember and Forget
 * change the vector, then Write stores it and refreshes the menu too. Item, entry and PathAt's
 * index share one position.
 */
#include "editor/uMainRecent.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include "editor/core/RecentFiles.h"
#include "editor/uMain.h"
#include "platform/IniFile.h"

namespace {

const QString RecentSection = QStringLiteral("recent");

// Keys count from 1, the list from 0: entry 0 is kept under file1.
QString RecentKey(int i) { return QStringLiteral("file%1").arg(i + 1); }

// Every name as an absolute path, so one file is one entry whatever folder it was named from.
std::string ListedName(const QString& fileName) { return QFileInfo(fileName).absoluteFilePath().toStdString(); }

}  // namespace

void TRecentFileMenu::Read() {
    const TIniFile settings(SettingsFile);
    std::vector<std::string> stored;
    for (int i = 0; i < kRecentFiles; ++i)
        stored.push_back(settings.ReadString(RecentSection, RecentKey(i), QString()).toStdString());
    files_ = CleanRecent(stored);
    Show();
}

void TRecentFileMenu::Remember(const QString& fileName) {
    RememberRecent(files_, ListedName(fileName));
    Write();
}

void TRecentFileMenu::Forget(const QString& fileName) {
    ForgetRecent(files_, ListedName(fileName));
    Write();
}

void TRecentFileMenu::Write() {
    TIniFile settings(SettingsFile);
    // Every key is written, also those past the list's end, so that a shortened list leaves no old
    // name behind: with two entries, file3 and later are overwritten as empty.
    for (int i = 0; i < kRecentFiles; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // A name the file cannot hold (a line break in it) is simply not remembered.
        settings.WriteString(RecentSection, RecentKey(i),
                             at < files_.size() ? QString::fromStdString(files_[at]) : QString());
    }
    Show();
}

void TRecentFileMenu::Show() {
    const QList<QAction*> items = menu_->actions();
    for (int i = 0; i < items.size(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        const bool used = at < files_.size();
        const QString path = used ? QString::fromStdString(files_[at]) : QString();
        QString caption = QFileInfo(path).fileName();
        // A single & in a menu text marks the shortcut letter, so a file named a&b must be set as
        // a&&b to read correctly.
        items[i]->setText(caption.replace(u'&', QStringLiteral("&&")));
        items[i]->setStatusTip(path);
        items[i]->setVisible(used);
        items[i]->setEnabled(used);
    }
    menu_->menuAction()->setVisible(!files_.empty());
    menu_->menuAction()->setEnabled(!files_.empty());
}

QString TRecentFileMenu::PathAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= files_.size())
        return QString();
    return QString::fromStdString(files_[static_cast<std::size_t>(index)]);
}
