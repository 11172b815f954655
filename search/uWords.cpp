#include "search/uWords.h"

TfmWords* fmWords = nullptr;

TfmWords::TfmWords(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Выбор слова"));
}
