#pragma once
// Export of a сканворд to a file in the format its name's extension says (ExportFormatOf):
// ".pdf" its pages (ScanwordPages.h), ".svg" its grid, ".ipuz" the arrowword form of ipuz
// (ScanwordIpuz.h), ".html" the solver's page with clue cells and arrows (ScanwordHtml.h), its
// referenced pictures read from their files into the page. Plain text holds no
// clue cells, so ".txt" is refused. The file is replaced safely: on failure nothing is written.
#include <optional>
#include <string>

#include "grid/GridCells.h"
#include "printing/PuzzleExport.h"
#include "printing/ScanwordPages.h"
#include "puzzle/ScanwordLayout.h"

// Whether a сканворд can be written in the format.
bool ScanwordExports(TExportFormat format);

// The file's bytes; none for a format ScanwordExports refuses.
std::optional<std::string> ScanwordExportImage(TExportFormat format, const TGridCells& cells,
                                               const TScanwordLayout& layout, const TScanwordPrintJob& job);

// Writes them; false when the format is refused or the file could not be written.
bool ExportScanword(TExportFormat format, const QString& fileName, const TGridCells& cells,
                    const TScanwordLayout& layout, const TScanwordPrintJob& job);

// Why a сканворд cannot be written as plain text, UTF-8.
inline constexpr const char* kScanwordFormatsMessage =
    "Сканворд экспортируется в файлы .pdf, .svg, .ipuz и .html.";
