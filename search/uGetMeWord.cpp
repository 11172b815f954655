#include "search/uGetMeWord.h"

// The word search comes with its own work; until then asking for a word does nothing.
void GetMeWord(int, int) {}
