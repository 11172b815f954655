#pragma once
// The save prompt that guards unsaved changes before a command replaces the crossword
// (New, Open): while the crossword is modified, WantSave asks; "Да" runs the Save command.
// True when the command may go on: nothing was modified, the save reached the disk, or the
// user chose "Нет". "Отмена", a closed box, a failed save or a cancelled Save As give false.
bool AskToSaveChanges();
