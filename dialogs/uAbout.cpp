#include "dialogs/uAbout.h"

TfmAbout* fmAbout = nullptr;

TfmAbout::TfmAbout(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("О программе"));
}
