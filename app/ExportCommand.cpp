#include "app/ExportCommand.h"

#include <QByteArray>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "services/Options.h"
#include "printing/PuzzleExport.h"
#include "puzzle/CrosswordDocument.h"
#include "puzzle/IpuzImport.h"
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

}  // namespace

bool IsExportCommand(int argc, char** argv) { return argc >= 2 && std::strcmp(argv[1], "--export") == 0; }

int RunExportCommand(int argc, char** argv) {
    const bool force = argc == 5 && std::strcmp(argv[2], "--force") == 0;
    if (argc != 4 && !force)
        return Fail(kBadUsage, "usage: lexigrid --export [--force] OUT.{pdf,svg,ipuz,txt,html} FILE.crf|FILE.ipuz");
    const char* outName = argv[force ? 3 : 2];
    const char* sourceName = argv[force ? 4 : 3];
    const QString out = QString::fromLocal8Bit(outName);
    const std::optional<TExportFormat> format = ExportFormatOf(out);
    if (!format)
        return Fail(kBadUsage, "the export format is taken from OUT's extension: .pdf, .svg, .ipuz, .txt or .html");
    // An export never holds all of its source, so it never replaces it.
    const TTargetVerdict verdict = CheckWriteTarget({outName, sourceName, false, false, force});
    if (verdict != TTargetVerdict::Writable)
        return Fail(verdict == TTargetVerdict::WriteProtected ? kNotWritten : kBadUsage,
                    std::string(outName) + ": " + WriteTargetReason(verdict));

    // No window is shown: the offscreen platform paints without a display.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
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
        document.Import(std::move(read.Cells), std::move(read.Clues), sourceName);
    } else {
        const TPuzzleRead read = document.Load(sourceName);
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
    }
    // The author is the one the settings window names, as for an export from the window.
    if (!ExportPuzzle(*format, out, document.Cells(), document.Clues(), PuzzleTitle(source), ReadOptions().Author))
        return Fail(kNotWritten, "Ошибка записи " + out.toStdString());
    return kWritten;
}
