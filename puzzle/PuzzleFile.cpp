#include "puzzle/PuzzleFile.h"

#include "puzzle/SafeSave.h"

std::string PuzzleImage(const TGridCells& cells, const TClues& clues) {
    return CrosswordImage(cells) + ClueSectionImage(clues.All());
}

TPuzzleRead ParsePuzzleImage(std::string_view image, TGridCells& grid, TClues& clues) {
    TPuzzleRead read;
    std::size_t end = 0;
    read.Grid = ParseCrosswordImage(image, grid, &end);
    if (read.Grid != TCrosswordRead::Loaded)
        return read;
    std::vector<TClue> found;
    read.Clues = ParseClueSection(image.substr(end), found);
    clues.Assign(std::move(found));
    return read;
}

TPuzzleRead ReadPuzzleFile(const std::string& path, TGridCells& grid, TClues& clues) {
    std::string image;
    if (!ReadFileHead(path, kMaxCrosswordFileBytes + kMaxClueSectionBytes + 1, image))
        return {};
    return ParsePuzzleImage(image, grid, clues);
}

bool WritePuzzleFile(const std::string& path, const TGridCells& grid, const TClues& clues) {
    return SaveFileSafely(path, PuzzleImage(grid, clues));
}
