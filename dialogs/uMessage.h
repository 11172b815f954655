#pragma once
// The program's own modal message box: every message and question of the program goes
// through it. Results: 1, 2, 3 for the first, second, third button; 0 when the box was
// closed without a choice (Escape, the close box).
#include <QString>

class TfmMessage;
extern TfmMessage* fmMessage;

// Creates the one message box if it does not exist yet. The entry points below call it
// themselves, so the box works even before its turn in the start-up window order (a failed
// load of the start-up crossword reports while the main window is still being created).
void CreateMessageBox();

void ShowMessage(const QString& text);
int ShowMessageFull(const QString& caption, const QString& text, const QString& buttons,
                    int boxWidth, int buttonWidth);
int WantSave();  // "Сохранить изменения в <SavedFileName> ?" with Да, Нет, Отмена
