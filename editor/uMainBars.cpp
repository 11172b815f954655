// Toolbar pictures, bar visibility and the hints shown in the status bar.
#include "editor/uMain.h"

// The toolbar pictures and the hint line come with their own work; until then these do nothing.
void TfmMain::BuildToolBar() {}
void TfmMain::DisplayHint(const QString&) {}
void TfmMain::StatusBarMouseMove(int) {}
void TfmMain::mmToolBarClick() {}
void TfmMain::iiToolBarClick() {}
void TfmMain::mmStatusBarClick() {}
void TfmMain::iiStatusBarClick() {}
void TfmMain::ImageEnter(TCool*) {}
void TfmMain::ImageExit(TCool*) {}
void TfmMain::FormMouseDown(QObject*) {}
void TfmMain::FormMouseUp(QObject*) {}
