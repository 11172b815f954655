#include "puzzle/PuzzleFile.h"

#include "puzzle/SafeSave.h"

namespace {

constexpr std::size_t kMaxPuzzleFileBytes = kMaxCrosswordFileBytes + kMaxClueSectionBytes;

}  // namespace

std::string PuzzleImage(const TGridCells& cells, const TClues& clues, const TUnreadTail& tail) {
    return CrosswordImage(cells) + TailImage(clues.All(), tail);
}

std::string PuzzleImage(const TGridCells& cells, const TClues& clues, const TPuzzleDetails& details,
                        const TUnreadTail& tail) {
    return CrosswordImage(cells) + TailImage(clues.All(), tail, details);
}

TPuzzleRead ParsePuzzleImage(std::string_view image, TGridCells& grid, TClues& clues, TPuzzleDetails* details) {
    TPuzzleRead read;
    std::size_t end = 0;
    read.Grid = ParseCrosswordImage(image, grid, &end);
    if (read.Grid != TCrosswordRead::Loaded)
        return read;
    const std::string_view after = image.substr(end);
    std::vector<TClue> found;
    std::size_t used = 0;
    read.Clues = ParseClueSection(after, found, &used);
    // The sections in their order, each where the last one read ended.
    TPuzzleDetails detailsFound;
    if (details && (read.Clues == TClueSectionRead::Loaded || read.Clues == TClueSectionRead::None)) {
        std::size_t detailsUsed = 0;
        read.Details = ParseDetailsSection(after.substr(used), detailsFound, &detailsUsed);
        used += detailsUsed;
    }
    if (used != after.size()) {
        read.Tail.Bytes = after;
        read.Tail.CluesRead = found;
        read.Tail.DetailsRead = detailsFound;
    }
    clues.Assign(std::move(found));
    if (details)
        *details = std::move(detailsFound);
    return read;
}

TPuzzleRead ReadPuzzleFile(const std::string& path, TGridCells& grid, TClues& clues, TPuzzleDetails* details) {
    std::string image;
    if (!ReadFileHead(path, kMaxPuzzleFileBytes + 1, image))
        return {};
    TPuzzleRead read = ParsePuzzleImage(image, grid, clues, details);
    if (read.Grid == TCrosswordRead::Loaded && image.size() > kMaxPuzzleFileBytes) {
        read.Tail.Bytes.clear();
        read.Tail.CutShort = true;
    }
    return read;
}

bool WritePuzzleFile(const std::string& path, const TGridCells& grid, const TClues& clues, const TUnreadTail& tail) {
    return SaveFileSafely(path, PuzzleImage(grid, clues, tail));
}
