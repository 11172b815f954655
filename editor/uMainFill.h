#pragma once
// The fill and check commands of the main window: "&Автозаполнение", "Автозаполнение с
// темой..." and "Проверить" under "&Кроссворд", and "Тупики" under "&Вид", the tint of the
// slots no word fits.
#include <string>
#include <vector>

#include "editor/MainFeature.h"

class TFillCommands : public TMainFeature {
public:
    explicit TFillCommands(TfmMain& main);

    QAction* mmAutoFill = nullptr;
    QAction* mmThemeFill = nullptr;  // "Автозаполнение с темой..."
    QAction* mmCheck = nullptr;      // "Проверить"
    QAction* mmDeadSlots = nullptr;  // "Тупики", check item

    void mmAutoFillClick();
    void mmThemeFillClick();
    // Fills with the theme words (cp1251) placed first; none: a plain autofill.
    void RunAutoFill(const std::vector<std::string>& theme);
    void mmCheckClick();
    void mmDeadSlotsClick();
};
