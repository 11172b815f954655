#pragma once
// The window of the author's word lists ("Мои слова"), opened from "Настройки": every word the
// lists hold with its score ("запрещено" for a ban) and clue, to add, change, ban and remove
// words, and to import and export the lists as a word list ("СЛОВО<Tab>score" a line,
// wordlists/WordListText.h). Every change is written at once to the program's database, so
// the next search and fill take it.
#include <QDialog>

#include <vector>

#include "wordlists/OwnWords.h"

class QLabel;
class QPushButton;
class QTableWidget;

class TfmOwnWords : public QDialog {
    Q_OBJECT
public:
    explicit TfmOwnWords(QWidget* parent = nullptr);

    QTableWidget* grWords;  // Слово | Оценка | Определение
    QLabel* lbCount;
    QPushButton* pnAdd;
    QPushButton* pnEdit;
    QPushButton* pnBan;
    QPushButton* pnRemove;
    QPushButton* pnImport;
    QPushButton* pnExport;
    QPushButton* pnClose;

    // Reads the lists again and shows them.
    void ListWords();
    void pnAddClick();
    void pnEditClick();
    void pnBanClick();
    void pnRemoveClick();
    // The files are asked for unless given (the tests give them).
    void pnImportClick(const QString& file = QString());
    void pnExportClick(const QString& file = QString());

    const std::vector<TOwnWord>& Words() const { return words_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The word of the selected row, or null.
    const TOwnWord* SelectedWord() const;
    void SelectWord(const std::string& word);

    std::vector<TOwnWord> words_;
};
