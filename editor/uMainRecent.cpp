// "Стар&ый": the crosswords last opened or saved, newest first, kept in the settings file's
// section "recent" (keys file1 to file5). Each item shows the file's name, its hint the full
// path; choosing one opens it as Open does. A file that no longer opens leaves the list.
#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include "editor/core/RecentFiles.h"
#include "editor/uMain.h"
#include "platform/IniFile.h"

namespace {

const QString RecentSection = QStringLiteral("recent");

QString RecentKey(int i) { return QStringLiteral("file%1").arg(i + 1); }

// Every name as an absolute path, so one file is one entry whatever folder it was named from.
std::string ListedName(const QString& fileName) { return QFileInfo(fileName).absoluteFilePath().toStdString(); }

}  // namespace

void TfmMain::ReadRecentFiles() {
    const TIniFile settings(SettingsFile);
    std::vector<std::string> stored;
    for (int i = 0; i < kRecentFiles; ++i)
        stored.push_back(settings.ReadString(RecentSection, RecentKey(i), QString()).toStdString());
    recentFiles_ = CleanRecent(stored);
    ShowRecentFiles();
}

void TfmMain::RememberRecentFile(const QString& fileName) {
    RememberRecent(recentFiles_, ListedName(fileName));
    WriteRecentFiles();
}

void TfmMain::ForgetRecentFile(const QString& fileName) {
    ForgetRecent(recentFiles_, ListedName(fileName));
    WriteRecentFiles();
}

void TfmMain::WriteRecentFiles() {
    TIniFile settings(SettingsFile);
    for (int i = 0; i < kRecentFiles; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // A name the file cannot hold (a line break in it) is simply not remembered.
        settings.WriteString(RecentSection, RecentKey(i),
                             at < recentFiles_.size() ? QString::fromStdString(recentFiles_[at]) : QString());
    }
    ShowRecentFiles();
}

void TfmMain::ShowRecentFiles() {
    const QList<QAction*> items = mmOld->actions();
    for (int i = 0; i < items.size(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        const bool used = at < recentFiles_.size();
        const QString path = used ? QString::fromStdString(recentFiles_[at]) : QString();
        QString caption = QFileInfo(path).fileName();
        items[i]->setText(caption.replace(u'&', QStringLiteral("&&")));
        items[i]->setStatusTip(path);
        items[i]->setVisible(used);
        items[i]->setEnabled(used);
    }
    mmOld->menuAction()->setVisible(!recentFiles_.empty());
    mmOld->menuAction()->setEnabled(!recentFiles_.empty());
}

void TfmMain::mmOldItemClick(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= recentFiles_.size())
        return;
    const QString path = QString::fromStdString(recentFiles_[static_cast<std::size_t>(index)]);
    if (OpenChosenFile(path) == TOpenOutcome::Unreadable)
        ForgetRecentFile(path);
    FormResize();
}
