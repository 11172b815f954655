#pragma once
// The theme words dialog `fmThemeWords` of "Автозаполнение с темой...": the author writes the
// words the fill is to place first, one a line or with commas between; "OK" starts the fill
// with them, "Отмена" and Escape leave the crossword as it is.
#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The words of the text: the parts between line breaks and commas, spaces around each left
// out, empty parts skipped; cp1251.
std::vector<std::string> ThemeWordsOf(const QString& text);

class TfmThemeWords : public QDialog {
    Q_OBJECT
public:
    explicit TfmThemeWords(QWidget* parent = nullptr);

    QLabel* lbWords = nullptr;
    QPlainTextEdit* meWords = nullptr;
    QPushButton* pnOK = nullptr;
    QPushButton* pnCancel = nullptr;

    std::vector<std::string> Words() const;
};
