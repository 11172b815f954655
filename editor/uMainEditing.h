#pragma once
// The editing commands of the main window: Cut, Copy, Paste, Delete, Delete Text and Select
// All under "&Правка"; the drawing aids under "&Вид" ("Режим Рисования", "Симметрия"); and the
// grid's own keys, which type letters, draw blocks and move the cursor on (the "advance"
// option).
#include <QtGlobal>

#include "editor/MainFeature.h"
#include "editor/core/TypingAdvance.h"

class TEditCommands : public TMainFeature {
public:
    explicit TEditCommands(TfmMain& main);

    QAction* mmCut = nullptr;
    QAction* mmCopy = nullptr;
    QAction* mmPaste = nullptr;
    QAction* mmDel = nullptr;
    QAction* mmDelText = nullptr;
    QAction* mmSelectAll = nullptr;
    QAction* mmDrawMode = nullptr; // check item: plain arrows draw
    QAction* mmSymmetry = nullptr; // check item: drawing is mirrored through the centre
    // A typed letter moves the cursor on along the slot (the "advance" option).
    bool AdvanceTyping = false;

    void Start() override;

    void mmCutClick();
    void mmCopyClick();
    void mmPasteClick();
    void mmDelClick();
    void mmDelTextClick();
    void mmSelectAllClick();
    void mmDrawModeClick();
    void mmSymmetryClick();

    // The grid's keys (TfmMain::SGKeyDown and SGKeyPress pass them on).
    void SGKeyDown(int& key, Qt::KeyboardModifiers shift);
    void SGKeyPress(char& key);
    // Whether arrow keys with these modifiers draw: with Ctrl, or plain in drawing mode.
    bool ArrowsDraw(Qt::KeyboardModifiers shift) const;
    bool Symmetric() const;

private:
    void AdvanceAfterLetter();
    TTypingDirection typingDirection_ = TTypingDirection::Across;
};
