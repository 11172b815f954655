/*
 * Tries the directions that PossibleDirections offers at the cell and keeps each slot from
 * FindSlot whose length equals the word's, giving none, one or two slots; a block cell gives none.
 */
#include "grid/SlotForWord.h"

std::vector<TSlot> SlotsForLength(const TGridCells& cells, int col, int row, std::size_t length) {
    std::vector<TSlot> slots;
    const TSlotDirections possible = PossibleDirections(cells, col, row);
    const struct {
        bool open;
        TSlotDirection direction;
    } tries[] = {{possible.Across, TSlotDirection::Across}, {possible.Down, TSlotDirection::Down}};
    for (const auto& t : tries) {
        if (!t.open)
            continue;
        const TSlot slot = FindSlot(cells, col, row, t.direction);
        if (slot.Length > 0 && static_cast<std::size_t>(slot.Length) == length)
            slots.push_back(slot);
    }
    return slots;
}
