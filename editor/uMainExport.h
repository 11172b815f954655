#pragma once
// The export and print commands of the main window: "Экспорт..." and "Печать..." under
// "&Файл", before its last separator.
#include "editor/MainFeature.h"

class TExportCommands : public TMainFeature {
public:
    explicit TExportCommands(TfmMain& main);

    QAction* mmExport = nullptr;
    QAction* mmPrint = nullptr;

    void mmExportClick();
    void mmPrintClick();
};
