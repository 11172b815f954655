#pragma once
// The words banned in one crossword alone: the fill never puts them into it, whatever the
// dictionaries and the author's own lists say. Their section of the crossword file follows
// the clues' and the сканворд's sections (or the last cell when there are none); readers that
// do not know it keep it as bytes they cannot read. A crossword without such bans has none, so
// its file is what it was before. All integers are little-endian:
//
//   tag       8 bytes   "LexiBans"
//   version   2 bytes   1
//   length    4 bytes   the bytes of the body that follows
//   body:     count (4 bytes, at least 1), then per word: its length 1 byte (2 to 30), the
//             word (cp1251 capitals), the words in byte order, each once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "search/core/SearchLimits.h"

inline constexpr std::string_view kBanSectionTag = "LexiBans";
inline constexpr int kBanSectionVersion = 1;
inline constexpr std::size_t kBanSectionHeaderBytes = 14;
inline constexpr std::size_t kMaxCrosswordBans = 10000;
inline constexpr std::size_t kMaxBanSectionBytes =
    kBanSectionHeaderBytes + 4 + kMaxCrosswordBans * (1 + static_cast<std::size_t>(kMaxWordLength));

enum class TBanSectionRead {
    None,     // the bytes do not begin with the section's tag
    Loaded,
    Damaged,  // the tag is there but a length, a count or a word is wrong
    Newer,    // a later version than this one reads: left unread
};

// The bans as the crossword keeps them: each in capitals, sorted, once, those that are no word
// of 2 to 30 Cyrillic letters left out, at most kMaxCrosswordBans.
std::vector<std::string> CrosswordBanList(const std::vector<std::string>& words);

// The section of the bans (CrosswordBanList's); empty when there are none.
std::string BanSectionImage(const std::vector<std::string>& bans);

// Reads the section at the start of the bytes; only Loaded fills bans (cleared first). When
// Loaded and `used` is given, *used is the section's size in bytes.
TBanSectionRead ParseBanSection(std::string_view bytes, std::vector<std::string>& bans, std::size_t* used = nullptr);
