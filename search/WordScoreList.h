#pragma once
// The scores in a search window's word list (the word choice window, the global search):
// each row shows its word's score at its right edge, a word below the minimum score (the
// autofill's, from "Настройки") is greyed, and two switches under the list hide such words
// and put the best words first. The search's order stays the default. The switches are
// remembered in the settings file, the same for both windows. A word the author banned is
// struck out, and a word the author scored shows that score (wordlists/OwnWords.h).
#include <QObject>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "wordlists/OwnWords.h"

class QCheckBox;
class QListWidget;
class QWidget;

// The row's score (an int), for the painting; rows without one show none.
inline constexpr int kScoreRole = Qt::UserRole + 1;

class TWordScoreList : public QObject {
    Q_OBJECT
public:
    // Paints the list's scores and makes the switches, children of parent; the window places
    // them. `relist` runs when a switch changes, to list the words again.
    TWordScoreList(QListWidget* list, QWidget* parent, std::function<void()> relist);

    QCheckBox* cbHideLow;
    QCheckBox* cbBestFirst;

    // The switches as the settings file holds them.
    void LoadSwitches();
    // Fills the list with the words the switches let through, in their order, and returns
    // them in row order.
    std::vector<std::string> Show(const std::vector<std::string>& words, const TOwnWords& own);
    // Low words the last Show left out.
    std::size_t Hidden() const { return hidden_; }

private:
    void SwitchClick();

    QListWidget* list_;
    std::function<void()> relist_;
    std::size_t hidden_ = 0;
};
