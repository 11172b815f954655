#pragma once
// The сканворд's section of a crossword file, after the clues' section (or after the last cell
// when there are no classic clues, as in a сканворд). Its presence makes the file a сканворд;
// readers that know only the grid and the clues keep it as bytes they cannot read. All
// integers are little-endian:
//
//   tag       8 bytes   "LexiScan"
//   version   2 bytes   1
//   length    4 bytes   the bytes of the body that follows
//   body:     clue cell count (4 bytes), then per clue cell, in column-major order of place
//             (each place once): column 2, row 2, clue count 1 (0 to kMaxCluesPerCell), then
//             per clue: arrow 1 (TScanArrow), text length 2 + text (UTF-8),
//             answer length 1 + answer (cp1251 capitals)
//             picture count 2, then per picture: column 2, row 2, width 2, height 2 (at least
//             1, inside the grid), name length 2 + name (UTF-8), image kind 1 (0 referenced by
//             its name or none, 1 embedded), and for an embedded image its length 4 + bytes
//
// The history keeps the layout in the same form, except that an embedded image is written as
// the index of its bytes in the document's TPictureStore (4 bytes), so that a step costs the
// layout and not the image.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "grid/GridRules.h"
#include "puzzle/ScanwordLayout.h"

inline constexpr std::string_view kScanwordSectionTag = "LexiScan";
inline constexpr int kScanwordSectionVersion = 1;
inline constexpr std::size_t kScanwordSectionHeaderBytes = 14;
// The largest section the limits allow; a longer one is refused unread.
inline constexpr std::size_t kMaxScanwordSectionBytes =
    kScanwordSectionHeaderBytes + 4 +
    static_cast<std::size_t>(kMaxGridSide) * kMaxGridSide *
        (5 + kMaxCluesPerCell * (4 + kMaxScanClueTextBytes + kMaxScanAnswerBytes)) +
    2 + kMaxPictureBlocks * (15 + kMaxPictureNameBytes + kMaxEmbeddedImageBytes);

enum class TScanwordSectionRead {
    None,     // no section: a classic crossword
    Loaded,
    Damaged,  // a section is there but a length, a count, a place, an arrow or a text is wrong
    Newer,    // a later version than this one reads: left unread
};

// The embedded images the history's states refer to, by index; kept for the document's life.
class TPictureStore {
public:
    // The index of these bytes, added when the store does not hold them yet.
    std::uint32_t Keep(const std::shared_ptr<const std::string>& bytes);
    // Null for an index the store never gave.
    std::shared_ptr<const std::string> At(std::uint32_t index) const;
    void Clear() { images_.clear(); }

private:
    std::vector<std::shared_ptr<const std::string>> images_;
};

// The file's section of the layout (always written, even for a layout without cells: the
// section is what makes the file a сканворд).
std::string ScanwordSectionImage(const TScanwordLayout& layout);

// Reads the section at the start of `bytes`; places are checked against a grid of
// cols x rows. Only Loaded fills the layout. When Loaded and `used` is given, *used is the
// section's size in bytes.
TScanwordSectionRead ParseScanwordSection(std::string_view bytes, int cols, int rows, TScanwordLayout& layout,
                                          std::size_t* used = nullptr);

// The history's form, its images kept in the store, and its reading back.
std::string ScanwordStateImage(const TScanwordLayout& layout, TPictureStore& store);
bool ParseScanwordState(std::string_view bytes, const TPictureStore& store, TScanwordLayout& layout);

// The message for a сканворд section of a later version or a damaged one, UTF-8.
inline constexpr const char* kNewerScanwordMessage =
    "Сканворд записан более новой версией Lexigrid: его клетки с определениями и картинки не "
    "загружены; сетка открыта.";
inline constexpr const char* kDamagedScanwordMessage =
    "Клетки с определениями и картинки сканворда в файле испорчены и не загружены; сетка открыта.";
