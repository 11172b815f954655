#include "search/uTheme.h"

TfmTheme* fmTheme = nullptr;

TfmTheme::TfmTheme(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Тема"));
}
