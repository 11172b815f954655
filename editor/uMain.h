#pragma once
// Main window module: the document state of the crossword being composed.
#include <QString>

extern bool Saved;            // SavedFileName is where Save writes without asking
extern bool Modified;         // changed since created, opened or saved; set via SetModified
extern QString SavedFileName; // full path, or the untitled name
extern bool toDraw;           // pen of Ctrl-arrow drawing: false lays blocks, true clears

void SetModified(bool value);
