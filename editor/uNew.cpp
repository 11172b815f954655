#include "editor/uNew.h"

TfmNew* fmNew = nullptr;

TfmNew::TfmNew(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Новый кроссворд"));
}
