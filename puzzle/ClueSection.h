#pragma once
// The clues' section of a crossword file, written after the last cell, where readers of the
// grid alone stop reading. A crossword without clues has no section, so its file is the grid
// alone, byte for byte. All integers are little-endian:
//
//   tag       8 bytes   "LexiClue"
//   version   2 bytes   1
//   length    4 bytes   the bytes of the body that follows
//   body:     count (4 bytes), then per clue:
//             direction 1 byte (0 across, 1 down), column 2 bytes, row 2 bytes (signed;
//             both -1 for a clue whose cell was deleted), text length 4 bytes, text (UTF-8)
//
// Bytes after the section are ignored, as the grid's readers ignore the section.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/Clues.h"

inline constexpr std::string_view kClueSectionTag = "LexiClue";
inline constexpr int kClueSectionVersion = 1;
inline constexpr std::size_t kClueSectionHeaderBytes = 14;
inline constexpr std::size_t kClueEntryHeaderBytes = 9;
// The largest section the limits on clues allow; a longer one is refused unread.
inline constexpr std::size_t kMaxClueSectionBytes =
    kClueSectionHeaderBytes + 4 + kMaxClues * (kClueEntryHeaderBytes + kMaxClueTextBytes);

enum class TClueSectionRead {
    None,     // no section: the file ends with its cells or holds other bytes after them
    Loaded,   // the clues were read
    Damaged,  // a section is there but its version, a length, a position or a text is wrong
    Newer,    // a sound tag and a later version than this one reads: left unread, not damaged
};

// The section of the clues; empty when there are none.
std::string ClueSectionImage(const std::vector<TClue>& clues);

// Reads the section at the start of the bytes after a file's cells. Only Loaded fills clues
// (cleared first); None and Damaged leave it empty. A start of the tag cut short counts as a
// damaged section. When Loaded and `used` is given, *used is the section's size in bytes.
TClueSectionRead ParseClueSection(std::string_view trailer, std::vector<TClue>& clues, std::size_t* used = nullptr);
