#pragma once
// The word search through one cell. On a block cell it only clears that cell. Otherwise it
// takes the slot through the cell (asking for the direction when both are open), shows the
// word choice window with the slot's pattern in S, and writes S back into the slot in
// capitals: the chosen word, or after a cancel the slot's own content. A chosen word shorter
// than the slot leaves the cells past its end as they were.
void GetMeWord(int col, int row);
