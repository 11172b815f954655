// The fill and check commands of the main window. The autofill fills the crossword (or the
// slots with an empty cell in the selection) from the ticked dictionaries, in a worker thread
// behind the progress window, and writes the best fill found as one change; "Автозаполнение с
// темой..." first asks for theme words, which the fill places, keeps, and names when they do
// not fit. A word of the program's own
// dictionaries that no library, collection or definition can clue counts below the minimum.
// "Проверить" lists what no dictionary allows, the complete words that still have no clue,
// and the fill's weakest answers by their scores.
#include "editor/uMainFill.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

#include <chrono>

#include "clues/ClueAvailability.h"
#include "clues/ClueCollection.h"
#include "services/uMessage.h"
#include "dialogs/uThemeWords.h"
#include "services/Options.h"
#include "services/OwnWordLists.h"
#include "editor/uClueLibrary.h"
#include "editor/uFill.h"
#include "editor/uMain.h"
#include "editor/uCheck.h"
#include "editor/uMainCheck.h"
#include "fill/GridCheck.h"
#include "fill/WeakAnswers.h"
#include "fill/WordCache.h"
#include "platform/IniFile.h"
#include "puzzle/PuzzleView.h"
#include "services/TickedScores.h"
#include "editor/MenuItems.h"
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

// The check window of the main window that opened it last; gone with that window.
QPointer<TfmCheck> fmCheck;

}  // namespace

TFillCommands::TFillCommands(TfmMain& main) : TMainFeature(main) {
    mmAutoFill = NewItem(&main, QStringLiteral("&Автозаполнение"), QStringLiteral("Заполнить кроссворд словами из словарей"));
    mmCheck = NewItem(&main, QStringLiteral("Проверить"),
                      QStringLiteral("Найти слоты без слов, слова не из словарей, повторы и слова без определения"));
    mmThemeFill = NewItem(&main, QStringLiteral("Автозаполнение с темой..."),
                          QStringLiteral("Поставить в сетку тематические слова и заполнить остальное"));
    main.mmCrossword->insertActions(main.N5, {mmAutoFill, mmThemeFill, mmCheck});
    mmDeadSlots = AddItem(main.mmView, QStringLiteral("Тупики"),
                          QStringLiteral("Отмечать слоты, к которым не подходит ни одно слово"));
    mmDeadSlots->setCheckable(true);
    connect(mmAutoFill, &QAction::triggered, this, &TFillCommands::mmAutoFillClick);
    connect(mmThemeFill, &QAction::triggered, this, &TFillCommands::mmThemeFillClick);
    connect(mmCheck, &QAction::triggered, this, &TFillCommands::mmCheckClick);
    connect(mmDeadSlots, &QAction::triggered, this, &TFillCommands::mmDeadSlotsClick);
    InstallDeadSlotTint(&main, mmDeadSlots);
}

void TFillCommands::mmAutoFillClick() {
    RunAutoFill({});
}

void TFillCommands::mmThemeFillClick() {
    TfmThemeWords dialog(&Main());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::vector<std::string> theme = dialog.Words();
    if (theme.empty()) {
        ShowMessage(QStringLiteral("Не дано ни одного тематического слова."));
        return;
    }
    RunAutoFill(theme);
}

void TFillCommands::RunAutoFill(const std::vector<std::string>& theme) {
    TFillJob job;
    job.Theme = theme;
    job.Grid = Grid().Cells();
    job.Region = RegionOf(job.Grid);
    job.Dictionaries = DictionaryFiles();
    const TOptions options = ReadOptions();  // as the settings window shows them
    const int seconds = options.AutofillSeconds;
    job.Options.Seconds = seconds;
    job.Scores.MinScore = options.MinFillScore;
    const TClueAvailability clues(&ShippedClueCollection(), SessionClueLibrary());
    job.Clues = FillClueCheck(clues, job.Dictionaries, kWorkingDictionaryFolder);
    // Read at every fill, so that a ban made anywhere since counts now.
    job.Own = ProgramOwnWords(Document().CrosswordBans());
    job.Options.Seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // A grid of blocks only, or one whose words are all written, has no slot to fill: say
    // so rather than end without a sign.
    if (PlanGridFill(job.Grid, job.Region).Variables == 0) {
        ShowMessage(QStringLiteral("Заполнять нечего: нет ни одного слова с пустой клеткой."));
        return;
    }
    TfmFill progress(&Main());
    const TFillJobResult result = progress.Execute(std::move(job));
    QString text;
    for (const std::string& message : result.Messages)
        text += ToQt(message) + QLatin1Char('\n');
    if (result.Outcome.Status != TFillStatus::Filled) {
        ShowMessage(text + ToQt(FillFailureText(result, seconds)));
        return;
    }
    {
        TCrosswordEdit edit(Document());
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

void TFillCommands::mmCheckClick() {
    std::vector<std::string> messages;
    const TWordIndex& words = CheckWordCache().Words(DictionaryFiles(), &messages);
    for (const std::string& message : messages)
        ShowMessage(ToQt(message));
    if (!fmCheck)
        fmCheck = new TfmCheck(
            [this](const TSlot& slot) {
                Grid().SetSelection({slot.Col, slot.Row, slot.CellCol(slot.Length - 1), slot.CellRow(slot.Length - 1)});
                Main().activateWindow();
            },
            &Main());
    std::vector<TCheckFinding> findings = CheckGrid(Grid().Cells(), words);
    for (const TSlot& slot : SlotsWithoutClue(Grid().Cells(), Document().Clues()))
        findings.push_back({TCheckKind::NoClue, slot});
    fmCheck->ShowFindings(Grid().Cells(), findings);
    const int minScore = ReadOptions().MinFillScore;
    fmCheck->ShowWeakest(Grid().Cells(), WeakestAnswers(Grid().Cells(), TickedWordScores(), minScore, kWeakAnswersListed),
                         minScore);
    fmCheck->show();
    fmCheck->raise();
}

void TFillCommands::mmDeadSlotsClick() {
    TIniFile(SettingsFile).WriteInteger(OptionsSection, DeadSlotsKey, mmDeadSlots->isChecked() ? 1 : 0);
    RefreshDeadSlotTint(&Main());
    Grid().Repaint();
}
