// The autofill commands of the main window: fill the crossword (or the slots with an empty
// cell in the selection) from the ticked dictionaries, in a worker thread behind the
// progress window, and write the best fill found as one change; "Автозаполнение с темой..."
// first asks for theme words, which the fill places, keeps and names when they do not fit. A word of the program's own
// dictionaries that no library, collection or definition can clue counts below the minimum.
#include <QAction>
#include <QMenu>

#include <chrono>

#include "clues/ClueAvailability.h"
#include "clues/ClueCollection.h"
#include "services/uMessage.h"
#include "dialogs/uThemeWords.h"
#include "services/Options.h"
#include "editor/uClueLibrary.h"
#include "editor/uFill.h"
#include "editor/uMain.h"
#include "editor/uMainCheck.h"
#include "services/ProgramDictionaries.h"
#include "fill/GridFill.h"
#include "search/core/DictionaryFolders.h"
#include "platform/StringGrid.h"
#include "platform/Text.h"

namespace {

// A selection of more than one cell limits the fill to it; a single cell fills the whole grid.
TFillRegion RegionOf(const TGridCells& cells) {
    TFillRegion region;
    TGridRect inside;
    if (cells.SelectedCells(inside) && (inside.Left < inside.Right || inside.Top < inside.Bottom)) {
        region.WholeGrid = false;
        region.Rect = inside;
    }
    return region;
}

}  // namespace

void TfmMain::mmAutoFillClick() {
    RunAutoFill({});
}

void TfmMain::mmThemeFillClick() {
    TfmThemeWords dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::vector<std::string> theme = dialog.Words();
    if (theme.empty()) {
        ShowMessage(QStringLiteral("Не дано ни одного тематического слова."));
        return;
    }
    RunAutoFill(theme);
}

void TfmMain::RunAutoFill(const std::vector<std::string>& theme) {
    TFillJob job;
    job.Theme = theme;
    job.Grid = SG->Cells();
    job.Region = RegionOf(job.Grid);
    job.Dictionaries = DictionaryFiles();
    const TOptions options = ReadOptions();  // as the settings window shows them
    const int seconds = options.AutofillSeconds;
    job.Options.Seconds = seconds;
    job.Scores.MinScore = options.MinFillScore;
    const TClueAvailability clues(&ShippedClueCollection(), SessionClueLibrary());
    job.Clues = FillClueCheck(clues, job.Dictionaries, kWorkingDictionaryFolder);
    job.Options.Seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // A grid of blocks only, or one whose words are all written, has no slot to fill: say
    // so rather than end without a sign.
    if (PlanGridFill(job.Grid, job.Region).Variables == 0) {
        ShowMessage(QStringLiteral("Заполнять нечего: нет ни одного слова с пустой клеткой."));
        return;
    }
    TfmFill progress(this);
    const TFillJobResult result = progress.Execute(std::move(job));
    QString text;
    for (const std::string& message : result.Messages)
        text += ToQt(message) + QLatin1Char('\n');
    if (result.Outcome.Status != TFillStatus::Filled) {
        ShowMessage(text + ToQt(FillFailureText(result, seconds)));
        return;
    }
    {
        TCrosswordEdit edit(document_);
        TGridCells& cells = edit.Cells();
        for (int c = 0; c < cells.ColCount(); ++c) {
            for (int r = 0; r < cells.RowCount(); ++r) {
                if (cells.Cell(c, r) != result.Grid.Cell(c, r))
                    cells.SetCell(c, r, result.Grid.Cell(c, r));
            }
        }
    }
    const std::string unplaced = ThemeUnplacedText(result);
    if (!unplaced.empty())
        text += ToQt(unplaced) + QLatin1Char('\n');
    const std::string below = BelowMinimumText(result);
    if (!below.empty())
        text += QStringLiteral("Без слов с оценкой ниже %1 заполнить не удалось; они стоят в словах\n").arg(options.MinFillScore) + ToQt(below);
    if (!text.isEmpty())
        ShowMessage(text.trimmed());
}

void TfmMain::CreateFillCommands() {
    N4->setVisible(true);
    mmAutoFill->setVisible(true);
    mmAutoFill->setEnabled(true);
    mmAutoFill->setStatusTip(QStringLiteral("Заполнить кроссворд словами из словарей"));
    connect(mmAutoFill, &QAction::triggered, this, &TfmMain::mmAutoFillClick);
    mmThemeFill = new QAction(QStringLiteral("Автозаполнение с темой..."), this);
    mmThemeFill->setStatusTip(QStringLiteral("Поставить в сетку тематические слова и заполнить остальное"));
    mmCrossword->insertAction(N5, mmThemeFill);
    connect(mmThemeFill, &QAction::triggered, this, &TfmMain::mmThemeFillClick);
    mmCheck = new QAction(QStringLiteral("Проверить"), this);
    mmCheck->setStatusTip(QStringLiteral("Найти слоты без слов, слова не из словарей, повторы и слова без определения"));
    mmCrossword->insertAction(N5, mmCheck);
    connect(mmCheck, &QAction::triggered, this, &TfmMain::mmCheckClick);
    mmDeadSlots = mmView->addAction(QStringLiteral("Тупики"));
    mmDeadSlots->setStatusTip(QStringLiteral("Отмечать слоты, к которым не подходит ни одно слово"));
    mmDeadSlots->setCheckable(true);
    connect(mmDeadSlots, &QAction::triggered, this, &TfmMain::mmDeadSlotsClick);
    InstallDeadSlotTint(this);
}
