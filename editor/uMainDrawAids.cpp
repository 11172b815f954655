// Drawing aids of the "&Вид" menu: "Режим Рисования" lets the plain arrow keys draw as the
// Ctrl-arrows do, "Симметрия" makes Space, Insert and strokes change the centrally symmetric
// cell too. Both are remembered in the settings file, section "options".
#include <QAction>

#include "services/Options.h"
#include "editor/uMain.h"
#include "platform/IniFile.h"

void TfmMain::ReadDrawAids() {
    const TIniFile settings(SettingsFile);
    mmDrawMode->setChecked(settings.ReadInteger(OptionsSection, DrawModeKey, 0) == 1);
    mmSymmetry->setChecked(settings.ReadInteger(OptionsSection, SymmetryKey, 0) == 1);
}

void TfmMain::mmDrawModeClick() {
    TIniFile settings(SettingsFile);
    settings.WriteInteger(OptionsSection, DrawModeKey, mmDrawMode->isChecked() ? 1 : 0);
}

void TfmMain::mmSymmetryClick() {
    TIniFile settings(SettingsFile);
    settings.WriteInteger(OptionsSection, SymmetryKey, mmSymmetry->isChecked() ? 1 : 0);
}

bool TfmMain::ArrowsDraw(Qt::KeyboardModifiers shift) const {
    const Qt::KeyboardModifiers held = shift & ~Qt::KeypadModifier;
    return held.testFlag(Qt::ControlModifier) || (mmDrawMode->isChecked() && held == Qt::NoModifier);
}

bool TfmMain::Symmetric() const { return mmSymmetry->isChecked(); }
