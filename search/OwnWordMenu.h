#pragma once
// The author's word lists in a search window's word list (the word choice window, the global
// search): the context menu on a word — "Запретить" bans it from every fill, "Запретить в этом
// кроссворде" from this crossword's alone (or lifts that ban), "Оценка..." gives it the
// author's score, "Добавить слово..." adds a word of the author's own with its score and clue,
// "Убрать из моих слов" drops what the lists say of it — and the lists the window's search
// stands on, read afresh at each search (services/OwnWordLists.h). After a change the window
// searches again, so the change shows at once.
#include <QObject>

#include <functional>
#include <string>
#include <vector>

#include "wordlists/OwnWords.h"

class QListWidget;
class QMenu;
class QPoint;

class TOwnWordMenu : public QObject {
    Q_OBJECT
public:
    // selectedWord: the word (cp1251) of the list's selected row, or null; changed: searches again.
    TOwnWordMenu(QListWidget* list, std::function<const std::string*()> selectedWord, std::function<void()> changed);

    // The crossword's bans and their change, from the window's owner; without them the items
    // of this crossword are off.
    std::function<std::vector<std::string>()> CrosswordBans;
    std::function<void(const std::string& word, bool banned)> OnCrosswordBan;

    // The lists and the crossword's bans as they stand now.
    TOwnWords OwnWords() const;

    // The menu for a word (cp1251; null when no row is selected), owned by the caller.
    QMenu* MenuFor(const std::string* word, QWidget* parent);

    void BanClick(const std::string& word);
    void CrosswordBanClick(const std::string& word, bool banned);
    void ScoreClick(const std::string& word);
    void AddClick(const std::string& word);
    void RemoveClick(const std::string& word);

private:
    void Popup(const QPoint& at);

    QListWidget* list_;
    std::function<const std::string*()> selectedWord_;
    std::function<void()> changed_;
};
