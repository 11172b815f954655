/*
 * Finds the slots through the current cell that are as long as the word, settles on one, and only
 * then constructs the TCrosswordEdit that WriteSlot works through, so both early returns leave the
 * document untouched.
 */
#include "search/uGlobalWrite.h"

#include "services/uMessage.h"
#include "grid/SlotForWord.h"
#include "puzzle/CrosswordDocument.h"

namespace {

enum TDirectionAnswer { daNone = 0, daAcross = 1, daDown = 2 };

}  // namespace

bool WriteWordThroughCurrentCell(TCrosswordDocument& document, const std::string& word) {
    const TGridCells& cells = document.Cells();
    std::vector<TSlot> fitting = SlotsForLength(cells, cells.Col(), cells.Row(), word.size());
    if (fitting.empty()) {
        ShowMessage(QStringLiteral("Через текущую клетку нет места для слова из %1 букв").arg(word.size()));
        return false;
    }
    if (fitting.size() > 1) {
        const int answer = ShowMessageFull(QStringLiteral("Lexigrid"), QStringLiteral("Выберите направление"),
                                           QStringLiteral("По горизонтали|По вертикали"), 400, 150);
        if (answer != daAcross && answer != daDown)
            return false;
        // With two fits, element 0 is taken as the across slot and element 1 as the down slot, so
        // this depends on the order in which SlotsForLength returns them.
        fitting = {fitting[answer == daAcross ? 0 : 1]};
    }
    const TSlot slot = fitting.front();
    TCrosswordEdit edit(document);
    WriteSlot(edit.Cells(), slot, word);
    return true;
}
