#pragma once
// The word choice window `fmWords`, the modal dialog of a word search. When it is shown it
// searches the ticked dictionaries with the pattern in `S`, lists the words found, shows the
// definitions of the selected word, and on acceptance leaves that word in `S`; on cancel `S`
// keeps the pattern. The word list and the right column (definitions over the memo) are split
// by two bars whose proportions last as long as the program runs.
#include <QDialog>

#include <string>
#include <vector>

#include "search/core/ReportedProblems.h"
#include "search/core/StringList.h"
#include "wordlists/OwnWords.h"

class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class TPanelButton;
class TOwnWordMenu;
class TWordScoreList;

// The search state: the slot's pattern (capitals and blanks, cp1251) while the window opens,
// the accepted word after it; and the entry lines that fit the last pattern, sorted.
extern std::string S;
extern TStringList FoundLines;

class TfmWords : public QDialog {
    Q_OBJECT
public:
    explicit TfmWords(QWidget* parent = nullptr);

    QLabel* lbWords;
    QLabel* lbOpreds;
    QListWidget* LB1;          // the words found, one row per word of ListedWords, with its score
    QCheckBox* cbHideLow;      // in the heading row: hide the words below the minimum score
    QCheckBox* cbBestFirst;    // in the heading row: the best words first
    QListWidget* LB2;          // the definitions of the selected word
    QPlainTextEdit* Memo1;
    TPanelButton* PanelOK;
    TPanelButton* PanelCancel;
    TPanelButton* PanelHelp;   // the manual at the word search's section
    // The context menu on a word: the author's bans, scores and words (search/OwnWordMenu.h);
    // the owner gives it the crossword's bans.
    TOwnWordMenu* mnOwnWords;
    QFrame* SplitterX;         // bar between the word list and the right column
    QFrame* SplitterY;         // bar between the definitions and the memo

    // The definition (cp1251) whose double click accepted the word; empty when the word was
    // accepted otherwise or not at all. Cleared at every showing.
    std::string AcceptedDefinition;

    // The dictionaries' problems already reported this session: a search reports the new ones
    // in one message.
    TReportedProblems ReportedProblems;

    // The split in percent of the client width and height, carried from one showing to the
    // next.
    long double PercentX = 50.0L;
    long double PercentY = 50.0L;

    void FormShow();
    void FormResize();
    // Seen before the focused control; a key set to 0 goes no further.
    void FormKeyDown(int& key);
    void LB1Click();
    void Label2DblClick();     // accept: the selected word into S, then close
    void PanelCancelClick();
    // Pointer position relative to the bar, while the left button is held.
    void SplitterXMouseMove(int x);
    void SplitterYMouseMove(int y);
    void ArrangeWordsWindow();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A key typed in the word list: a Latin letter key jumps to the words beginning with the
    // Cyrillic letter on that key, as the grid maps it. False for keys the list handles itself.
    bool LB1TypedLetter(const QKeyEvent& event);
    // Lists the words found as the score switches say, or "Нет вариантов" when none is left.
    void ListWords();
    // The score switches at the two ends of the word list's heading row.
    void PlaceScoreSwitches();
    void ShowDefinitions();
    // The cp1251 word of the selected row, or nullptr ("Нет вариантов", or nothing selected).
    const std::string* SelectedWord() const;

    // Lists the words again after a change of the author's lists, the same word selected.
    void SearchAgain();

    TWordScoreList* scoreList_;
    TOwnWords ownWords_;  // the author's lists as the last search read them
    std::vector<std::string> foundWords_;  // the search's word list, in its order
    std::vector<std::string> ListedWords;  // the words of LB1's rows, in row order
    std::vector<std::string> ListedDefinitions;  // the definitions of LB2's rows, in row order
};

extern TfmWords* fmWords;
