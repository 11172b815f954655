#pragma once
// The main window's commands for what the puzzle hands over besides its grid and clues:
// "Свойства кроссворда..." under "&Кроссворд" (the title, author and other details, one step
// of the history) and "Параметры страниц..." under "&Файл" after "Печать..." (the paper, cell,
// typeface and columns of exports and prints, kept in Lexigrid.ini).
#include "editor/MainFeature.h"

class TPuzzleDetailsCommands : public TMainFeature {
public:
    explicit TPuzzleDetailsCommands(TfmMain& main);

    QAction* mmDetails = nullptr;
    QAction* mmPageOptions = nullptr;

    void mmDetailsClick();
    void mmPageOptionsClick();
};
