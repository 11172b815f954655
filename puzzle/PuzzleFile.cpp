/*
 * Reads and writes a crossword file as sections in a row: grid, clues, scanword layout, details,
 * bans. The public overloads differ in which sections they ask for and lead to Parse or, through
 * Read, to a file's bytes; writing goes through PuzzleImage. Parse looks for each section where
 * the last one read ended, and what it leaves unread is reported in Tail, which PuzzleImage takes
 * back when the crossword is written.
 */
#include "puzzle/PuzzleFile.h"

#include "puzzle/SafeSave.h"

namespace {

// The limit for readers that know only the grid and the clues; those that take a scanword layout
// use kMaxPuzzleFileBytes.
constexpr std::size_t kMaxClassicFileBytes = kMaxCrosswordFileBytes + kMaxClueSectionBytes;

// Every parse: `scanword` null when the reader knows only the classic kind, `details` null when
// it knows no details.
TPuzzleRead Parse(std::string_view image, TGridCells& grid, TClues& clues, std::optional<TScanwordLayout>* scanword,
                  TPuzzleDetails* details = nullptr) {
    TPuzzleRead read;
    std::size_t end = 0;
    // When the grid does not load, the return below comes before clues, scanword or details are
    // touched, so the caller's earlier values stay in them.
    read.Grid = ParseCrosswordImage(image, grid, &end);
    if (read.Grid != TCrosswordRead::Loaded)
        return read;
    // Offsets from here on count from the end of the grid: `used` is how much of `after` has been
    // understood so far.
    const std::string_view after = image.substr(end);
    std::vector<TClue> found;
    std::size_t used = 0;
    read.Clues = ParseClueSection(after, found, &used);
    if (scanword) {
        // Cleared first, so a layout from a crossword opened earlier does not stay when this one
        // has none.
        scanword->reset();
        TScanwordLayout layout;
        std::size_t layoutBytes = 0;
        read.Scanword = ParseScanwordSection(after.substr(used), grid.ColCount(), grid.RowCount(), layout, &layoutBytes);
        if (read.Scanword == TScanwordSectionRead::Loaded) {
            // LayoutRead gathers the raw bytes of the sections read after the clues, in file
            // order; the details and the bans are appended to it below.
            read.Tail.LayoutRead = after.substr(used, layoutBytes);
            used += layoutBytes;
            *scanword = std::move(layout);
        }
    }
    // The details follow whatever sections were read; after one that could not be, they
    // cannot be found.
    if (details && read.Clues != TClueSectionRead::Damaged && read.Clues != TClueSectionRead::Newer &&
        (read.Scanword == TScanwordSectionRead::None || read.Scanword == TScanwordSectionRead::Loaded)) {
        std::size_t detailsBytes = 0;
        read.Details = ParseDetailsSection(after.substr(used), *details, &detailsBytes);
        if (read.Details == TDetailsRead::Loaded) {
            read.Tail.LayoutRead += after.substr(used, detailsBytes);
            used += detailsBytes;
        }
        // The crossword's bans follow the details, or what stands before them when there are none.
        if (read.Details == TDetailsRead::None || read.Details == TDetailsRead::Loaded) {
            // Bans are looked for only when the caller asked for details; otherwise their bytes
            // count as unread.
            std::size_t banBytes = 0;
            read.Bans = ParseBanSection(after.substr(used), read.CrosswordBans, &banBytes);
            if (read.Bans == TBanSectionRead::Loaded) {
                read.Tail.LayoutRead += after.substr(used, banBytes);
                used += banBytes;
            }
        }
    }
    // With anything left over, the tail takes the whole of `after`, not just the remainder. If
    // `after` has 300 bytes, the clues 200 and the layout 60, `used` is 260: Bytes gets all 300
    // and LayoutRead holds the 60. The clues are copied here because `found` is moved from below.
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
                 std::size_t limit, TPuzzleDetails* details = nullptr) {
    std::string image;
    // One byte past the limit is enough to tell a larger file from one that fits exactly.
    if (!ReadFileHead(path, limit + 1, image))
        return {};
    TPuzzleRead read = Parse(image, grid, clues, scanword, details);
    // The end of the file was not read, so the tail's bytes are incomplete; they are dropped and
    // CutShort tells the caller so.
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
    return PuzzleImage(cells, clues, scanword, TPuzzleDetails(), tail);
}

std::string PuzzleImage(const TGridCells& cells, const TClues& clues, const TScanwordLayout* scanword,
                        const TPuzzleDetails& details, const TUnreadTail& tail) {
    return PuzzleImage(cells, clues, scanword, details, {}, tail);
}

std::string PuzzleImage(const TGridCells& cells, const TClues& clues, const TScanwordLayout* scanword,
                        const TPuzzleDetails& details, const std::vector<std::string>& crosswordBans,
                        const TUnreadTail& tail) {
    // The order has to match Parse, which looks for details before bans: details written after the
    // bans would be left as unread bytes.
    const std::string after = (scanword ? ScanwordSectionImage(*scanword) : std::string()) +
                              DetailsSectionImage(details) + BanSectionImage(crosswordBans);
    return CrosswordImage(cells) + TailImage(clues.All(), after, tail);
}

// Without a scanword argument, a layout section is not parsed and stays in Tail as unread bytes.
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

TPuzzleRead ParsePuzzleImage(std::string_view image, TGridCells& grid, TClues& clues,
                             std::optional<TScanwordLayout>& scanword, TPuzzleDetails& details) {
    return Parse(image, grid, clues, &scanword, &details);
}

TPuzzleRead ReadPuzzleFile(const std::string& path, TGridCells& grid, TClues& clues,
                           std::optional<TScanwordLayout>& scanword, TPuzzleDetails& details) {
    return Read(path, grid, clues, &scanword, kMaxPuzzleFileBytes, &details);
}

// Builds the whole image in memory first; false means that SaveFileSafely failed.
bool WritePuzzleFile(const std::string& path, const TGridCells& grid, const TClues& clues, const TUnreadTail& tail) {
    return SaveFileSafely(path, PuzzleImage(grid, clues, tail));
}
