/*
 * Runs one export from the command line to an exit code. The arguments, the format and the target
 * are settled first, and only then is the source loaded, by the ipuz reader or by the document's
 * own Load, into one document that both paths share. A document with a scanword layout goes to its
 * own exporter, any other to the crossword exporter. Errors leave through Fail with their code,
 * while warnings go to standard error and let the run continue.
 */
#include "app/ExportCommand.h"

#include <QByteArray>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "app/ExportArguments.h"
#include "services/PageOptions.h"
#include "services/Options.h"
#include "printing/PuzzleExport.h"
#include "printing/ScanwordExport.h"
#include "puzzle/CrosswordDocument.h"
#include "puzzle/EmptyClues.h"
#include "puzzle/IpuzImport.h"
#include "puzzle/ScanwordCheck.h"
#include "puzzle/WriteTarget.h"

namespace {

constexpr int kWritten = 0;
constexpr int kUnreadable = 1;
constexpr int kBadUsage = 2;
constexpr int kNotWritten = 3;

int Fail(int code, const std::string& message) {
    std::fprintf(stderr, "lexigrid: %s\n", message.c_str());
    return code;
}

// The content choice matters only when the format is SvgWithClues; another format passes through
// unchanged, so "--svg grid" has no effect on a PDF.
TExportFormat SvgFormat(TExportFormat format, TSvgContent content) {
    if (format != TExportFormat::SvgWithClues)
        return format;
    switch (content) {
    case TSvgContent::Clues: return TExportFormat::SvgWithClues;
    case TSvgContent::Grid: return TExportFormat::Svg;
    case TSvgContent::Filled: return TExportFormat::SvgFilled;
    }
    return format;
}

// A сканворд's export: its unfinished rules named (the first of them placed), then the file.
int ExportScanwordFile(TExportFormat format, const QString& out, const TCrosswordDocument& document,
                       const TScanwordLayout& layout, const TScanwordPrintJob& job) {
    if (!ScanwordExports(format))
        return Fail(kBadUsage, kScanwordFormatsMessage);
    const std::vector<TScanFaultAt> faults = CheckScanword(document.Cells(), layout);
    // Broken rules are reported but do not stop the export. Row and Col count from 0, so a fault
    // at Row 0, Col 4 is printed as row 1, column 5.
    if (!faults.empty())
        std::fprintf(stderr, "lexigrid: в сканворде нарушений правил: %zu (первое: %s, ряд %d, столбец %d)\n",
                     faults.size(), ScanFaultText(faults.front().Fault), faults.front().Row + 1, faults.front().Col + 1);
    if (!ExportScanword(format, out, document.Cells(), layout, job))
        return Fail(kNotWritten, "Ошибка записи " + out.toStdString());
    return kWritten;
}

}  // namespace

bool IsExportCommand(int argc, char** argv) { return argc >= 2 && std::strcmp(argv[1], "--export") == 0; }

int RunExportCommand(int argc, char** argv) {
    std::string error;
    // Relies on IsExportCommand having returned true: argv + 2 steps over the program name and
    // --export. With argc 2 the range is empty and the run ends with the usage message.
    const std::optional<TExportArguments> args =
        ParseExportArguments(std::vector<std::string>(argv + 2, argv + argc), ReadPageSettings(), error);
    if (!args)
        return Fail(kBadUsage, error);
    const char* outName = args->Out.c_str();
    const char* sourceName = args->Source.c_str();
    const QString out = QString::fromLocal8Bit(outName);
    std::optional<TExportFormat> format = ExportFormatOf(out);
    if (!format)
        return Fail(kBadUsage, "the export format is taken from OUT's extension: .pdf, .svg, .ipuz, .txt or .html");
    format = SvgFormat(*format, args->Svg);
    // An export never holds all of its source, so it never replaces it.
    const TTargetVerdict verdict = CheckWriteTarget({outName, sourceName, false, false, args->Force});
    // The source is not loaded yet, so a refused target ends the run early. Only WriteProtected
    // gets the code of a failed write; the other refusals count as bad usage.
    if (verdict != TTargetVerdict::Writable)
        return Fail(verdict == TTargetVerdict::WriteProtected ? kNotWritten : kBadUsage,
                    std::string(outName) + ": " + WriteTargetReason(verdict));

    // No window is shown: the offscreen platform paints without a display.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    // Qt picks its platform while the application object is built, so the variable has to be set
    // before that. The object keeps a reference to appArgc, which must therefore outlive it; the
    // count of 1 keeps the export options out of Qt's own argument parsing.
    int appArgc = 1;
    QGuiApplication app(appArgc, argv);

    const QString source = QString::fromLocal8Bit(sourceName);
    TCrosswordDocument document;
    if (IsIpuzFileName(sourceName)) {
        TIpuzImport read = ReadIpuzFile(sourceName);
        if (read.Read == TIpuzRead::CannotOpen)
            return Fail(kUnreadable, "Не могу открыть файл " + source.toStdString());
        if (read.Read == TIpuzRead::Refused)
            return Fail(kUnreadable, "Не могу открыть файл " + source.toStdString() + ": " + read.Reason);
        if (!read.Lost.empty())
            std::fprintf(stderr, "lexigrid: %s\n", LostMessage(read.Lost).c_str());
        // The presence of a layout decides which kind of document is made. The parts are moved out
        // of read, so their contents must not be relied on after this.
        if (read.Scanword)
            document.ImportScanword(std::move(read.Cells), std::move(*read.Scanword), sourceName, std::move(read.Details));
        else
            document.Import(std::move(read.Cells), std::move(read.Clues), sourceName, std::move(read.Details));
    } else {
        const TPuzzleRead read = document.Load(sourceName);
        // Only the grid's state can end the run here; the sections tested after the switch add
        // warnings, and the export goes on.
        switch (read.Grid) {
        case TCrosswordRead::CannotOpen:
            return Fail(kUnreadable, "Не могу открыть файл " + source.toStdString());
        case TCrosswordRead::NotCrossword:
            return Fail(kUnreadable, "Это не файл кроссворда или файл испорчен.");
        case TCrosswordRead::Loaded:
            break;
        }
        if (read.Clues == TClueSectionRead::Damaged)
            std::fprintf(stderr, "lexigrid: %s\n", kDamagedCluesMessage);
        if (read.Clues == TClueSectionRead::Newer)
            std::fprintf(stderr, "lexigrid: %s\n", kNewerCluesMessage);
        if (read.Details == TDetailsRead::Damaged || read.Details == TDetailsRead::Newer)
            std::fprintf(stderr, "lexigrid: %s\n", kUnreadDetailsMessage);
        if (read.Scanword == TScanwordSectionRead::Damaged)
            std::fprintf(stderr, "lexigrid: %s\n", kDamagedScanwordMessage);
        if (read.Scanword == TScanwordSectionRead::Newer)
            std::fprintf(stderr, "lexigrid: %s\n", kNewerScanwordMessage);
    }
    // Without an author of its own the crossword names the one of the settings window, as an
    // export from the window does.
    TPuzzleDetails details = document.Details();
    // The author is filled into a local copy, so the document's own details stay as they were
    // loaded.
    if (details.Author.empty())
        details.Author = ReadOptions().Author.toStdString();
    // A scanword leaves the function here, so the report on empty clues below is made for plain
    // crosswords only.
    if (const TScanwordLayout* layout = document.Scanword())
        return ExportScanwordFile(*format, out, document, *layout, {PagesFor(source, details, args->Settings),
                                                                   QFileInfo(source).absolutePath()});
    const std::string empty = EmptyCluesMessage(EmptyClues(ViewPuzzle(document.Cells(), document.Clues())));
    if (!empty.empty())
        std::fprintf(stderr, "lexigrid: %s\n", empty.c_str());
    if (!ExportPuzzle(*format, out, document.Cells(), document.Clues(), PagesFor(source, details, args->Settings)))
        return Fail(kNotWritten, "Ошибка записи " + out.toStdString());
    return kWritten;
}
