/*
 * Puts two items into the main window's menus and passes each click straight to the dialog
 * function behind it, holding no state besides the two actions.
 */
#include "editor/uMainPuzzleDetails.h"

#include <QAction>
#include <QMenu>

#include "editor/MenuItems.h"
#include "editor/uMain.h"
#include "editor/uPageOptions.h"
#include "editor/uPuzzleDetails.h"
#include "printing/PuzzleExport.h"
#include "services/Options.h"

TPuzzleDetailsCommands::TPuzzleDetailsCommands(TfmMain& main) : TMainFeature(main) {
    mmDetails = NewItem(&main, QStringLiteral("Свойства кроссворда..."),
                        QStringLiteral("Название, автор, авторские права, издатель, дата и примечания кроссворда"));
    // insertAction places the item directly before N4. The clue command inserts its item before
    // the same N4, so whichever feature is constructed first stands higher in the menu.
    main.mmCrossword->insertAction(main.N4, mmDetails);
    mmPageOptions = NewItem(&main, QStringLiteral("Параметры страниц..."),
                            QStringLiteral("Бумага, размер клетки, шрифт и колонки для экспорта и печати"));
    main.mmFile->insertAction(main.N1, mmPageOptions);
    connect(mmDetails, &QAction::triggered, this, &TPuzzleDetailsCommands::mmDetailsClick);
    connect(mmPageOptions, &QAction::triggered, this, &TPuzzleDetailsCommands::mmPageOptionsClick);
}

void TPuzzleDetailsCommands::mmDetailsClick() {
    EditPuzzleDetails(&Main(), Document(), PuzzleTitle(Main().FileName()), ReadOptions().Author);
}

void TPuzzleDetailsCommands::mmPageOptionsClick() { EditPageOptions(&Main()); }
