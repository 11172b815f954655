#pragma once
// The settings command of the main window: "&Настройки..." at the end of "&Кроссворд"; what
// the settings window writes is put in force at once.
#include "editor/MainFeature.h"

class TSettingsCommands : public TMainFeature {
public:
    explicit TSettingsCommands(TfmMain& main);

    QAction* mmOptions = nullptr;

    void mmOptionsClick();
};
