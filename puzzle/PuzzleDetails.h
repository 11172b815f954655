#pragma once
// The puzzle's details: its title, author, copyright, publisher, date and notes, kept in a
// section of their own written after the clues' section, so that a reader of the grid and the
// clues alone keeps them as bytes it cannot read. Texts are UTF-8. All integers are
// little-endian:
//
//   tag       8 bytes   "LexiInfo"
//   version   2 bytes   1
//   length    4 bytes   the bytes of the body that follows
//   body:     count (2 bytes), then per field: name length 1 byte, name (ASCII), text length
//             4 bytes, text (UTF-8)
//
// A field of a name this version does not know is kept as read and written back, so a later
// version's details survive an edit here. A crossword without details has no section.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

inline constexpr std::string_view kDetailsSectionTag = "LexiInfo";
inline constexpr int kDetailsSectionVersion = 1;
inline constexpr std::size_t kDetailsSectionHeaderBytes = 14;
// Limits that keep the section bounded: a title is a line, the notes a page or two.
inline constexpr std::size_t kMaxDetailLineBytes = 1024;
inline constexpr std::size_t kMaxDetailNotesBytes = 16384;
inline constexpr std::size_t kMaxDetailFields = 64;
inline constexpr std::size_t kMaxDetailsSectionBytes =
    kDetailsSectionHeaderBytes + 2 + kMaxDetailFields * (1 + 255 + 4 + kMaxDetailNotesBytes);

struct TPuzzleDetails {
    std::string Title;      // empty: the crossword's file name stands for it
    std::string Author;
    std::string Copyright;
    std::string Publisher;
    std::string Date;       // as the author writes it ("5 января 2027", "2027-01-05")
    std::string Notes;      // may hold line breaks
    std::vector<std::pair<std::string, std::string>> Unknown;  // fields of a later version, as read

    bool Empty() const;
    bool operator==(const TPuzzleDetails&) const = default;
};

enum class TDetailsRead {
    None,     // no section at the start of the bytes
    Loaded,
    Damaged,  // a section is there but a length, a name or a text is wrong
    Newer,    // a later version of the section: left unread
};

// Each text cut to its limit at a character's start, line breaks taken out of all but the
// notes, and a later version's fields dropped past the section's field limit: what the dialog
// and the ipuz import store.
TPuzzleDetails BoundedDetails(TPuzzleDetails details);

// The section; empty when the details are empty.
std::string DetailsSectionImage(const TPuzzleDetails& details);

// Reads the section at the start of the bytes. Only Loaded fills details (cleared first);
// when Loaded and `used` is given, *used is the section's size in bytes.
TDetailsRead ParseDetailsSection(std::string_view bytes, TPuzzleDetails& details, std::size_t* used = nullptr);
