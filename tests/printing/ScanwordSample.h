#pragma once
// A small сканворд for the printing tests: a picture block of 2x2 cells in the top-left
// corner (an embedded PNG, red), clue cells with one clue and split ones with two, straight
// and bent arrows of every kind, and letters in every answer cell (not a sound сканворд: some
// arrows lead to clue cells, so that every kind is drawn in a small grid).
//
//   P P a b c      a..g clue cells
//   P P К О Т
//   d Л У Н А
//   e О С А f
#include <QBuffer>
#include <QImage>

#include <memory>

#include "puzzle/ScanwordLayout.h"
#include "tests/puzzle/PuzzleGrid.h"

inline std::string RedPng() {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data().toStdString();
}

struct TScanwordSample {
    TGridCells Cells = GridOf({"#####", "##КОТ", "#ЛУНА", "#ОСА#"});
    TScanwordLayout Layout;

    TScanwordSample() {
        using A = TScanArrow;
        Layout.AddPicture(Cells, {0, 0, 2, 2, "red.png", std::make_shared<const std::string>(RedPng())});
        Layout.SetClueCell(Cells, 2, 0, {{A::Down, "Жидкость в ручье"}});
        Layout.SetClueCell(Cells, 3, 0, {{A::Down, "Ед. сопротивления"}, {A::RightThenDown, "Греч. буква"}});
        Layout.SetClueCell(Cells, 4, 0, {{A::Down, "Мурлыка"}});
        Layout.SetClueCell(Cells, 0, 2, {{A::Right, "Спутник Земли"}, {A::DownThenRight, "Жалящее насекомое"}});
        Layout.SetClueCell(Cells, 0, 3, {{A::UpThenRight, "Овощ"}});
        Layout.SetClueCell(Cells, 4, 3, {{A::LeftThenDown, "Столица Италии"}});
    }
};
