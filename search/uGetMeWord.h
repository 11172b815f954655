#pragma once
// The word search through one cell: finds the slot at (col, row), asks for a word that fits
// and writes it into the grid.
void GetMeWord(int col, int row);
