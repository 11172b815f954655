#include "puzzle/PuzzleFile.h"

#include "puzzle/SafeSave.h"

namespace {

constexpr std::size_t kMaxClassicFileBytes = kMaxCrosswordFileBytes + kMaxClueSectionBytes;

// Both parses: `scanword` null when the reader knows only the classic kind.
TPuzzleRead Parse(std::string_view image, TGridCells& grid, TClues& clues, std::optional<TScanwordLayout>* scanword) {
    TPuzzleRead read;
    std::size_t end = 0;
    read.Grid = ParseCrosswordImage(image, grid, &end);
    if (read.Grid != TCrosswordRead::Loaded)
        return read;
    const std::string_view after = image.substr(end);
    std::vector<TClue> found;
    std::size_t used = 0;
    read.Clues = ParseClueSection(after, found, &used);
    if (scanword) {
        scanword->reset();
        TScanwordLayout layout;
        std::size_t layoutBytes = 0;
        read.Scanword = ParseScanwordSection(after.substr(used), grid.ColCount(), grid.RowCount(), layout, &layoutBytes);
        if (read.Scanword == TScanwordSectionRead::Loaded) {
            read.Tail.LayoutRead = after.substr(used, layoutBytes);
            used += layoutBytes;
            *scanword = std::move(layout);
        }
    }
    if (used != after.size()) {
        read.Tail.Bytes = after;
        read.Tail.CluesRead = found;
    } else {
        read.Tail.LayoutRead.clear();
    }
    clues.Assign(std::move(found));
    return read;
}

TPuzzleRead Read(const std::string& path, TGridCells& grid, TClues& clues, std::optional<TScanwordLayout>* scanword,
                 std::size_t limit) {
    std::string image;
    if (!ReadFileHead(path, limit + 1, image))
        return {};
    TPuzzleRead read = Parse(image, grid, clues, scanword);
    if (read.Grid == TCrosswordRead::Loaded && image.size() > limit) {
        read.Tail.Bytes.clear();
        read.Tail.CutShort = true;
    }
    return read;
}

}  // namespace

std::string PuzzleImage(const TGridCells& cells, const TClues& clues, const TUnreadTail& tail) {
    return CrosswordImage(cells) + TailImage(clues.All(), tail);
}

std::string PuzzleImage(const TGridCells& cells, const TClues& clues, const TScanwordLayout* scanword,
                        const TUnreadTail& tail) {
    return CrosswordImage(cells) + TailImage(clues.All(), scanword ? ScanwordSectionImage(*scanword) : std::string(), tail);
}

TPuzzleRead ParsePuzzleImage(std::string_view image, TGridCells& grid, TClues& clues) {
    return Parse(image, grid, clues, nullptr);
}

TPuzzleRead ParsePuzzleImage(std::string_view image, TGridCells& grid, TClues& clues,
                             std::optional<TScanwordLayout>& scanword) {
    return Parse(image, grid, clues, &scanword);
}

TPuzzleRead ReadPuzzleFile(const std::string& path, TGridCells& grid, TClues& clues) {
    return Read(path, grid, clues, nullptr, kMaxClassicFileBytes);
}

TPuzzleRead ReadPuzzleFile(const std::string& path, TGridCells& grid, TClues& clues,
                           std::optional<TScanwordLayout>& scanword) {
    return Read(path, grid, clues, &scanword, kMaxPuzzleFileBytes);
}

bool WritePuzzleFile(const std::string& path, const TGridCells& grid, const TClues& clues, const TUnreadTail& tail) {
    return SaveFileSafely(path, PuzzleImage(grid, clues, tail));
}
