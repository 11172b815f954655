// The settings window is made on first use and kept.
#include "editor/uMainSettings.h"

#include <QAction>
#include <QMenu>

#include "dialogs/uOptions.h"
#include "editor/MenuItems.h"
#include "editor/uMain.h"
#include "editor/uMainDic.h"
#include "editor/uMainEditing.h"
#include "editor/uMainPuzzle.h"
#include "services/Options.h"

TSettingsCommands::TSettingsCommands(TfmMain& main) : TMainFeature(main) {
    mmOptions = AddItem(main.mmCrossword, QStringLiteral("&Настройки..."), QStringLiteral("Настройки программы"));
    connect(mmOptions, &QAction::triggered, this, &TSettingsCommands::mmOptionsClick);
}

void TSettingsCommands::mmOptionsClick() {
    if (!fmOptions)
        fmOptions = new TfmOptions(&Main());
    // Read before the window opens, because accepting it changes the stored options, and the
    // dictionary menu is rebuilt only if the user dictionaries differ from these.
    const TOptions before = ReadOptions();
    if (fmOptions->exec() != QDialog::Accepted)
        return;
    const TOptions chosen = fmOptions->Options();
    Main().Feature<TEditCommands>().AdvanceTyping = chosen.Advance;
    TClueCommands& clues = Main().Feature<TClueCommands>();
    // The click handler is run only when the item's check mark disagrees with the choice, so an
    // unchanged setting leaves the numbering alone. It goes through the handler so that the effect
    // is that of a user's click.
    if (clues.mmNumbers->isChecked() != chosen.Numbers)
        clues.mmNumbersClick();
    if (chosen.UserDictions != before.UserDictions)
        Main().Feature<TDictionaryCommands>().RebuildDictionaryMenu();
}
