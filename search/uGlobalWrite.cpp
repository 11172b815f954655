#include "search/uGlobalWrite.h"

#include "dialogs/uMessage.h"
#include "editor/uMain.h"
#include "platform/StringGrid.h"
#include "grid/SlotForWord.h"

namespace {

enum TDirectionAnswer { daNone = 0, daAcross = 1, daDown = 2 };

}  // namespace

bool WriteWordThroughCurrentCell(const std::string& word) {
    TStringGrid* SG = fmMain->SG;
    std::vector<TSlot> fitting = SlotsForLength(SG->Cells(), SG->Col(), SG->Row(), word.size());
    if (fitting.empty()) {
        ShowMessage(QStringLiteral("Через текущую клетку нет места для слова из %1 букв").arg(word.size()));
        return false;
    }
    if (fitting.size() > 1) {
        const int answer = ShowMessageFull(QStringLiteral("Lexigrid"), QStringLiteral("Выберите направление"),
                                           QStringLiteral("По горизонтали|По вертикали"), 400, 150);
        if (answer != daAcross && answer != daDown)
            return false;
        fitting = {fitting[answer == daAcross ? 0 : 1]};
    }
    const TSlot slot = fitting.front();
    fmMain->BeginChange();
    SG->Edit([&](TGridCells& cells) { WriteSlot(cells, slot, word); });
    fmMain->EndChange();
    return true;
}
