#include "search/uGetMeWord.h"

#include <QListWidget>

#include "dialogs/uMessage.h"
#include "basics/CellKinds.h"
#include "editor/uMain.h"
#include "platform/StringGrid.h"
#include "grid/SlotFinder.h"
#include "search/uWords.h"

std::function<void(const TSlot& slot, const std::string& definition)> OnDefinitionAccepted;

namespace {

enum TDirectionAnswer { daNone = 0, daAcross = 1, daDown = 2 };

}  // namespace

void GetMeWord(int col, int row) {
    fmWords->LB1->clear();
    fmWords->LB2->clear();
    TStringGrid* SG = fmMain->SG;
    if (IsBlockCell(SG->Cell(col, row))) {
        SG->SetCell(col, row, EmptyCell);
        return;
    }

    TSlotDirections directions = PossibleDirections(SG->Cells(), col, row);
    if (directions.Across && directions.Down) {
        const int answer = ShowMessageFull(QStringLiteral("Lexigrid"), QStringLiteral("Выберите направление"),
                                           QStringLiteral("По горизонтали|По вертикали"), 400, 150);
        directions.Across = answer == daAcross;
        directions.Down = answer == daDown;
    }
    if (!directions.Across && !directions.Down)
        return;

    const TSlot slot =
        FindSlot(SG->Cells(), col, row, directions.Across ? TSlotDirection::Across : TSlotDirection::Down);
    S = SlotPattern(SG->Cells(), slot);
    fmWords->exec();
    SG->Edit([&slot](TGridCells& cells) { WriteSlot(cells, slot, S); });
    if (!fmWords->AcceptedDefinition.empty() && OnDefinitionAccepted)
        OnDefinitionAccepted(slot, fmWords->AcceptedDefinition);
}
