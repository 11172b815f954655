#pragma once
// The fill and check commands of the main window: "&Автозаполнение" and "Проверить" under
// "&Кроссворд", and "Тупики" under "&Вид", the tint of the slots no word fits. A сканворд's
// fill and check are its own feature's (uMainScanword.h).
#include "editor/MainFeature.h"

class TFillCommands : public TMainFeature {
public:
    explicit TFillCommands(TfmMain& main);

    QAction* mmAutoFill = nullptr;
    QAction* mmCheck = nullptr;      // "Проверить"
    QAction* mmDeadSlots = nullptr;  // "Тупики", check item

    void mmAutoFillClick();
    void mmCheckClick();
    void mmDeadSlotsClick();
};
