/*
 * Runs the context menu of a word list and carries out its choices. A right click selects the row
 * under the pointer, asks the window for the selected word and builds a menu whose actions each
 * hold that word. An action changes either the program's own word lists or, through the window's
 * callbacks, the crossword's bans, and then calls changed_ so that the window can search again. A
 * failed save or a cancelled dialog ends without that call.
 */
#include "search/OwnWordMenu.h"

#include <QListWidget>
#include <QMenu>

#include <algorithm>
#include <memory>

#include "basics/Letters.h"
#include "platform/Text.h"
#include "search/core/EntryScores.h"
#include "services/OwnWordLists.h"
#include "services/TickedScores.h"
#include "services/uOwnWord.h"
#include "wordlists/WordListStore.h"

TOwnWordMenu::TOwnWordMenu(QListWidget* list, std::function<const std::string*()> selectedWord, std::function<void()> changed)
    : QObject(list), list_(list), selectedWord_(std::move(selectedWord)), changed_(std::move(changed)) {
    // Without this policy the list would not emit customContextMenuRequested, and Popup would
    // never run.
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list_, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) { Popup(at); });
}

TOwnWords TOwnWordMenu::OwnWords() const { return ProgramOwnWords(CrosswordBans ? CrosswordBans() : std::vector<std::string>()); }

void TOwnWordMenu::Popup(const QPoint& at) {
    // The row under the pointer is the one the menu is for.
    if (QListWidgetItem* item = list_->itemAt(at)) {
        list_->setCurrentItem(item);
        item->setSelected(true);
    }
    // The menu is a child of the list, which lives on, so it is deleted here after each use
    // instead of piling up. A click below the last row leaves the selection alone, and the menu is
    // then for the row already selected, if any.
    const std::unique_ptr<QMenu> menu(MenuFor(selectedWord_(), list_));
    menu->exec(list_->viewport()->mapToGlobal(at));
}

QMenu* TOwnWordMenu::MenuFor(const std::string* word, QWidget* parent) {
    auto* menu = new QMenu(parent);
    // The actions capture this copy, not the pointer, so they do not depend on how long the window
    // keeps its word. With no word it is empty, and only adding a word stays enabled.
    const std::string chosen = word ? *word : std::string();
    const TOwnWords own = OwnWords();
    const TOwnWord* entry = word ? own.Find(chosen) : nullptr;
    const bool banned = entry && entry->Kind == TOwnWordKind::Banned;
    const std::vector<std::string> crossword = CrosswordBans ? CrosswordBans() : std::vector<std::string>();
    // The bans are compared in capitals, the form in which CrosswordBanClick hands words to the
    // owner.
    const bool bannedHere = word && std::find(crossword.begin(), crossword.end(), UpString(chosen)) != crossword.end();

    QAction* ban = menu->addAction(QStringLiteral("Запретить"), this, [this, chosen] { BanClick(chosen); });
    ban->setEnabled(word && !banned);
    ban->setStatusTip(QStringLiteral("Не ставить это слово ни в один кроссворд"));
    // The item asks for the opposite of the state read while the menu was built, so one entry
    // serves both to ban and to lift.
    QAction* here = menu->addAction(bannedHere ? QStringLiteral("Разрешить в этом кроссворде")
                                               : QStringLiteral("Запретить в этом кроссворде"),
                                    this, [this, chosen, bannedHere] { CrosswordBanClick(chosen, !bannedHere); });
    here->setEnabled(word && OnCrosswordBan && CrosswordBans);
    QAction* score = menu->addAction(QStringLiteral("Оценка..."), this, [this, chosen] { ScoreClick(chosen); });
    score->setEnabled(word != nullptr);
    menu->addAction(QStringLiteral("Добавить слово..."), this, [this, chosen] { AddClick(chosen); });
    menu->addSeparator();
    // A ban and an author's score are both dropped by RemoveClick; only the caption differs.
    QAction* remove = menu->addAction(banned ? QStringLiteral("Снять запрет") : QStringLiteral("Убрать из моих слов"),
                                      this, [this, chosen] { RemoveClick(chosen); });
    remove->setEnabled(entry != nullptr);
    return menu;
}

void TOwnWordMenu::BanClick(const std::string& word) {
    if (ChangeProgramOwnWords([&](TWordListStore& store, std::string& error) { return store.Ban(word, OwnWordsNow(), error); }))
        changed_();
}

void TOwnWordMenu::CrosswordBanClick(const std::string& word, bool banned) {
    // The menu item is off without the callback, but this method is public, and calling an empty
    // std::function throws.
    if (!OnCrosswordBan)
        return;
    OnCrosswordBan(UpString(word), banned);
    changed_();
}

void TOwnWordMenu::ScoreClick(const std::string& word) {
    const TOwnWords own = OwnWords();
    const TOwnWord* entry = own.Find(word);
    // A word the author has not scored starts from the score the dictionaries give it.
    TOwnWord scored{UpString(word), TOwnWordKind::Scored, TickedWordScores(own)(word).value_or(kMiddleScore), ""};
    // An existing score entry is edited as it stands. A banned word's entry is of another kind, so
    // the dialog starts from the values built above.
    if (entry && entry->Kind == TOwnWordKind::Scored)
        scored = *entry;
    if (!AskOwnWord(list_->window(), scored, true))
        return;
    if (SaveProgramOwnWord(scored))
        changed_();
}

void TOwnWordMenu::AddClick(const std::string& word) {
    // Starts from the middle score even when the word already has one, since the dialog may turn
    // it into another word.
    TOwnWord added{UpString(word), TOwnWordKind::Scored, kMiddleScore, ""};
    if (!AskOwnWord(list_->window(), added, false))
        return;
    if (SaveProgramOwnWord(added))
        changed_();
}

void TOwnWordMenu::RemoveClick(const std::string& word) {
    bool removed = false;
    if (ChangeProgramOwnWords([&](TWordListStore& store, std::string& error) { return store.Remove(word, removed, error); }))
        changed_();
}
