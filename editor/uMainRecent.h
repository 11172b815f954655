#pragma once
// "Стар&ый": the crosswords last opened or saved, newest first, kept in the settings file's
// section "recent" (keys file1 to file5). Each item shows the file's name, its hint the full
// path; the file commands open the one chosen.
#include <QString>

#include <string>
#include <vector>

class QMenu;

class TRecentFileMenu {
public:
    // The menu holds one hidden item per place in the list.
    explicit TRecentFileMenu(QMenu* menu) : menu_(menu) {}

    void Read();
    void Remember(const QString& fileName);
    void Forget(const QString& fileName);
    // The path of entry index, or empty when there is none.
    QString PathAt(int index) const;

private:
    void Write();
    void Show();

    QMenu* menu_;
    std::vector<std::string> files_;  // UTF-8 absolute paths, newest first
};
