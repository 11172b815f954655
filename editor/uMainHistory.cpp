// Edit history of the main window: Undo and Redo, and the items that follow what there is to
// undo or redo. The document keeps the history; "Изменён" follows it, clear exactly while the
// crossword stands where it was last saved, opened or created.
#include "editor/uMainHistory.h"

#include <QAction>
#include <QMenu>

#include "editor/MenuItems.h"
#include "editor/uMain.h"
#include "platform/Cool.h"

namespace {

constexpr int UndoPicture = 8;
constexpr int RedoPicture = 9;

}  // namespace

THistoryCommands::THistoryCommands(TfmMain& main) : TMainFeature(main) {
    mmUndo = NewItem(&main, QStringLiteral("Undo"), QStringLiteral("Анду"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    mmRedo = NewItem(&main, QStringLiteral("Redo"), QStringLiteral("Реду"), QKeySequence(Qt::CTRL | Qt::Key_Y));
    mmRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    main.mmEdit->insertActions(main.N3, {mmUndo, mmRedo});
    main.PlaceOnToolBar(UndoPicture, mmUndo);
    main.PlaceOnToolBar(RedoPicture, mmRedo);
    connect(mmUndo, &QAction::triggered, this, &THistoryCommands::mmUndoClick);
    connect(mmRedo, &QAction::triggered, this, &THistoryCommands::mmRedoClick);
}

void THistoryCommands::mmUndoClick() { Document().Undo(); }
void THistoryCommands::mmRedoClick() { Document().Redo(); }

void THistoryCommands::CrosswordChanged(const TCrosswordChange&) {
    mmUndo->setEnabled(Document().CanUndo());
    mmRedo->setEnabled(Document().CanRedo());
    if (TCool* undo = Main().ToolImages[UndoPicture])
        undo->setEnabled(Document().CanUndo());
    if (TCool* redo = Main().ToolImages[RedoPicture])
        redo->setEnabled(Document().CanRedo());
}
