#include "search/uDic.h"

TfmDic* fmDic = nullptr;

TfmDic::TfmDic(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Смена словаря"));
}
