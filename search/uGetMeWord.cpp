/*
 * Turns one grid cell into a choice for the caller: clear a block, write a word into a slot, or
 * nothing. The word window and this code exchange the word through the shared S.
 */
#include "search/uGetMeWord.h"

#include <QListWidget>

#include "services/uMessage.h"
#include "basics/CellKinds.h"
#include "search/uWords.h"

namespace {

enum TDirectionAnswer { daNone = 0, daAcross = 1, daDown = 2 };

}  // namespace

TWordChoice GetMeWord(const TGridCells& cells, int col, int row) {
    fmWords->LB1->clear();
    fmWords->LB2->clear();
    TWordChoice choice;
    if (IsBlockCell(cells.Cell(col, row))) {
        choice.Kind = TWordChoice::TKind::ClearBlock;
        return choice;
    }

    TSlotDirections directions = PossibleDirections(cells, col, row);
    if (directions.Across && directions.Down) {
        const int answer = ShowMessageFull(QStringLiteral("Lexigrid"), QStringLiteral("Выберите направление"),
                                           QStringLiteral("По горизонтали|По вертикали"), 400, 150);
        // An answer other than 1 or 2 leaves both directions off, so the next test returns
        // Nothing.
        directions.Across = answer == daAcross;
        directions.Down = answer == daDown;
    }
    if (!directions.Across && !directions.Down)
        return choice;

    choice.Slot = FindSlot(cells, col, row, directions.Across ? TSlotDirection::Across : TSlotDirection::Down);
    S = SlotPattern(cells, choice.Slot);
    // The result of exec is not looked at: whatever S holds on closing becomes the word.
    fmWords->exec();
    choice.Kind = TWordChoice::TKind::WriteSlot;
    choice.Word = S;
    choice.Definition = fmWords->AcceptedDefinition;
    return choice;
}
