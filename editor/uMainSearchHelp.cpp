// The commands of the "&Кроссворд" and "П&омощь" menus beyond the word search: the global
// search (Ctrl+F), the settings window, and the manual (F1); and the typing option that
// moves the cursor on after a letter. Their windows are made on first use.
#include <QAction>
#include <QKeySequence>

#include "basics/CellKinds.h"
#include "services/uHelp.h"
#include "dialogs/uOptions.h"
#include "services/Options.h"
#include "editor/uMain.h"
#include "platform/StringGrid.h"
#include "search/uGlobalSearch.h"
#include "search/uGlobalWrite.h"

namespace {

void ShowItem(QAction* item, const QString& hint, const QKeySequence& shortcut = QKeySequence()) {
    item->setStatusTip(hint);
    item->setShortcut(shortcut);
    item->setVisible(true);
    item->setEnabled(true);
}

}  // namespace

void TfmMain::ConnectSearchOptionsHelp() {
    ShowItem(N4, QString());
    ShowItem(mmGlobalSearch, QStringLiteral("Найти слова по образцу или по определению"),
             QKeySequence(Qt::CTRL | Qt::Key_F));
    ShowItem(N5, QString());
    ShowItem(mmOptions, QStringLiteral("Настройки программы"));
    ShowItem(mmHelpTopics, QStringLiteral("Руководство пользователя"), QKeySequence(Qt::Key_F1));
    connect(mmGlobalSearch, &QAction::triggered, this, &TfmMain::mmGlobalSearchClick);
    connect(mmOptions, &QAction::triggered, this, &TfmMain::mmOptionsClick);
    connect(mmHelpTopics, &QAction::triggered, this, &TfmMain::mmHelpTopicsClick);
    AdvanceTyping = ReadOptions().Advance;
}

void TfmMain::mmGlobalSearchClick() {
    if (!fmGlobalSearch) {
        fmGlobalSearch = new TfmGlobalSearch(this);
        fmGlobalSearch->OnWriteWord = [this](const std::string& word) { WriteWordThroughCurrentCell(document_, word); };
    }
    // Beside the grid, not over it: the author clicks a cell, then writes a word found there.
    fmGlobalSearch->show();
    fmGlobalSearch->raise();
    fmGlobalSearch->activateWindow();
}

void TfmMain::mmOptionsClick() {
    if (!fmOptions)
        fmOptions = new TfmOptions(this);
    const TOptions before = ReadOptions();
    if (fmOptions->exec() != QDialog::Accepted)
        return;
    // What the window wrote is put in force at once.
    const TOptions chosen = fmOptions->Options();
    AdvanceTyping = chosen.Advance;
    if (mmNumbers->isChecked() != chosen.Numbers)
        mmNumbersClick();
    if (chosen.UserDictions != before.UserDictions)
        RebuildDictionaryMenu();
}

void TfmMain::mmHelpTopicsClick() {
    if (!fmHelp)
        fmHelp = new TfmHelp(this);
    fmHelp->show();
    fmHelp->raise();
    fmHelp->activateWindow();
}

void TfmMain::NoteTypingKey(int key) { typingDirection_ = DirectionAfterKey(key, typingDirection_); }

void TfmMain::AdvanceAfterLetter() {
    const std::string& typed = SG->Cell(SG->Col(), SG->Row());
    if (!AdvanceTyping || IsBlockCell(typed) || IsEmptyCell(typed))
        return;
    TCrosswordEdit edit(document_);
    AdvanceAlongSlot(edit.Cells(), typingDirection_);
}
