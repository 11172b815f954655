/*
 * Converts a grid to and from its file image: a magic string, the column and row counts, then one
 * byte per cell, column by column. Parsing validates the header and the size before it touches the
 * grid, and can report where the cells end so that a caller can read on from there. File access
 * stays apart from the format: reading loads a bounded head of a regular file, and writing passes
 * the finished image to the safe save.
 */
#include "puzzle/CrosswordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "basics/CellKinds.h"
#include "puzzle/SafeSave.h"

namespace {

constexpr std::string_view kMagic = "Lexi!0";

void PutInt32(std::string& out, int value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

// Needs four bytes from at on; callers check the size first. Bits are gathered unsigned so that
// shifting into the top bit is well defined, and FF FF FF FF comes out as -1.
int GetInt32(std::string_view bytes, std::size_t at) {
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i)
        bits = (bits << 8) | static_cast<unsigned char>(bytes[at + i]);
    return static_cast<std::int32_t>(bits);
}

}  // namespace

bool ReadFileHead(const std::string& path, std::size_t limit, std::string& out) {
    out.clear();
    // O_NONBLOCK keeps the open from hanging on a named pipe with no writer; the S_ISREG test then
    // turns away whatever is not a regular file. O_NOCTTY prevents a terminal path from becoming
    // the controlling terminal.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    // The buffer grows with what the file holds, not with the limit.
    constexpr std::size_t kChunk = 64 * 1024;
    std::size_t got = 0;
    while (ok && got < limit) {  // each pass reads at least one byte or ends the loop
        // Room is made for one more chunk or for what is left of the limit. With a limit of 100000
        // and full reads, the passes ask for 65536 and then 34464 bytes. A short read is fine, as
        // the next pass continues at got.
        out.resize(got + std::min(kChunk, limit - got));
        const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        // A signal interrupted the read before any data came; got is unchanged, so the same range
        // is asked for again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ok = false;
        else if (n == 0)
            break;
        else
            got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // Cuts off the part of the last chunk that was not filled; after a failure nothing is left, so
    // a partial read cannot pass for a short file.
    out.resize(ok ? got : 0);
    return ok;
}

std::string CrosswordImage(const TGridCells& grid) {
    std::string image(kMagic);
    image.reserve(kCrosswordHeaderBytes +
                  static_cast<std::size_t>(grid.ColCount()) * grid.RowCount());
    PutInt32(image, grid.ColCount());
    PutInt32(image, grid.RowCount());
    // Rows run fastest: a grid of 2 columns and 3 rows is written as (0,0), (0,1), (0,2), (1,0)
    // and so on. The parser must use the same order.
    for (int c = 0; c < grid.ColCount(); ++c)
        for (int r = 0; r < grid.RowCount(); ++r) {
            const std::string& text = grid.Cell(c, r);
            // The format has one byte per cell, so only the first byte of a text is stored, and an
            // empty cell is stored as a block.
            image.push_back(text.empty() ? BlockChar : text[0]);
        }
    return image;
}

TCrosswordRead ParseCrosswordImage(std::string_view image, TGridCells& grid, std::size_t* end) {
    if (image.size() < kCrosswordHeaderBytes || image.substr(0, kMagic.size()) != kMagic)
        return TCrosswordRead::NotCrossword;
    // The counts sit right after the six bytes of the magic: columns at 6, rows at 10.
    const int cols = GetInt32(image, 6);
    const int rows = GetInt32(image, 10);
    // Counts below 1 pass here and are raised to 1 below, as the grid does with any count.
    if (cols > kMaxGridSide || rows > kMaxGridSide)
        return TCrosswordRead::NotCrossword;
    // A count of 0 or -5 is treated as 1, so the size check, the grid and the reading loop all
    // agree on the same dimensions.
    const int usedCols = std::max(cols, 1);
    const int usedRows = std::max(rows, 1);
    const std::size_t cellBytes = static_cast<std::size_t>(usedCols) * usedRows;
    // The first check proved that the header is there, so the subtraction cannot wrap. Extra bytes
    // after the cells are accepted.
    if (image.size() - kCrosswordHeaderBytes < cellBytes)
        return TCrosswordRead::NotCrossword;

    // From here on nothing can be refused, so a rejected image leaves the caller's grid unchanged.
    grid.SetColCount(usedCols);
    grid.SetRowCount(usedRows);
    std::size_t at = kCrosswordHeaderBytes;
    for (int c = 0; c < usedCols; ++c)
        for (int r = 0; r < usedRows; ++r)
            grid.SetCell(c, r, std::string(1, image[at++]));
    if (end)
        *end = at;
    return TCrosswordRead::Loaded;
}

TCrosswordRead ReadCrosswordFile(const std::string& path, TGridCells& grid) {
    std::string image;
    if (!ReadFileHead(path, kMaxCrosswordFileBytes, image))
        return TCrosswordRead::CannotOpen;
    // No end is asked for, so whatever follows the cells is ignored.
    return ParseCrosswordImage(image, grid);
}

bool WriteCrosswordFile(const std::string& path, const TGridCells& grid) {
    return SaveFileSafely(path, CrosswordImage(grid));
}
