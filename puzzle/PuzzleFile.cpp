#include "puzzle/PuzzleFile.h"

#include "editor/core/SafeSave.h"

std::string PuzzleImage(const TGridCells& cells, const TClues& clues, std::string_view other) {
    std::string image = CrosswordImage(cells) + ClueSectionImage(clues.All());
    image += other;
    return image;
}

TPuzzleRead ParsePuzzleImage(std::string_view image, TGridCells& grid, TClues& clues, std::string* other) {
    TPuzzleRead read;
    std::size_t end = 0;
    read.Grid = ParseCrosswordImage(image, grid, &end);
    if (read.Grid != TCrosswordRead::Loaded)
        return read;
    const std::string_view after = image.substr(end);
    std::vector<TClue> found;
    std::size_t sectionEnd = 0;
    read.Clues = ParseClueSection(after, found, &sectionEnd);
    clues.Assign(std::move(found));
    if (other)
        other->assign(after.substr(sectionEnd));
    return read;
}

TPuzzleRead ReadPuzzleFile(const std::string& path, TGridCells& grid, TClues& clues) {
    std::string image;
    if (!ReadFileHead(path, kMaxPuzzleReadBytes, image))
        return {};
    return ParsePuzzleImage(image, grid, clues);
}

bool WritePuzzleFile(const std::string& path, const TGridCells& grid, const TClues& clues) {
    return SaveFileSafely(path, PuzzleImage(grid, clues));
}
