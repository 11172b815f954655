#pragma once
// The global search window `fmGlobalSearch` ("Глобальный поиск"): words of the ticked
// dictionaries found apart from the grid, either by a pattern (letters and blanks, as a slot
// would give it) or by a text their definitions hold, searched again at every change. The
// selected word can be copied to the clipboard or written into the slot of the grid's current
// cell that has its length. The window stays open beside the grid without blocking it, so the
// author can click another cell and write there too. Each word shows its score, and the
// list's switches hide the words below the minimum score and put the best first
// (WordScoreList.h).
#include <QDialog>

#include <functional>
#include <string>
#include <vector>

#include "search/core/DefinitionSearch.h"
#include "search/core/StringList.h"
#include "wordlists/OwnWords.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TOwnWordMenu;
class TWordScoreList;

class TfmGlobalSearch : public QDialog {
    Q_OBJECT
public:
    explicit TfmGlobalSearch(QWidget* parent = nullptr);

    QRadioButton* rbPattern;     // "По образцу"
    QRadioButton* rbDefinition;  // "По определению"
    QLineEdit* edText;           // the pattern, or the text of the definitions
    QSpinBox* seLength;          // definition mode: the word's length, 0 = any
    QLabel* lbStatus;            // how many words, or why none
    QListWidget* LB1;            // the words found, with their scores
    QCheckBox* cbHideLow;        // hide the words below the minimum score
    QCheckBox* cbBestFirst;      // the best words first
    QListWidget* LB2;            // the definitions of the selected word
    QPushButton* pnCopy;
    QPushButton* pnWrite;
    QPushButton* pnClose;
    // The context menu on a word: the author's bans, scores and words (search/OwnWordMenu.h);
    // the owner gives it the crossword's bans.
    TOwnWordMenu* mnOwnWords;

    void FormShow();
    void edTextChange();
    void rbModeClick();
    void LB1Click();
    void pnCopyClick();
    void pnWriteClick();

    // "В сетку": the owner writes the selected word (cp1251) into its crossword.
    std::function<void(const std::string& word)> OnWriteWord;

    // The word of the selected row (cp1251), or nullptr.
    const std::string* SelectedWord() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Search();
    void SearchByPattern(const std::string& shown);
    void SearchByDefinition(const std::string& text);
    // Lists the words found (foundWords_) as the score switches say; the status line gets
    // the count of words hidden.
    void ShowWords(const QString& status);

    // Searches again after a change of the author's lists, the same word selected.
    void SearchAgain();

    TWordScoreList* scoreList_;
    TOwnWords ownWords_;  // the author's lists as the last search read them
    TStringList foundLines_;
    std::vector<std::string> foundWords_;  // the search's word list, in its order
    std::vector<std::string> words_;       // the words of LB1's rows, in row order
    QString status_;                       // what the last search said
    TDefinitionIndex index_;
};

// Created on first use, owned by the main window.
extern TfmGlobalSearch* fmGlobalSearch;
