/*
 * Writes a clue list as a tagged block of bytes and reads it back. Reading works from the outside
 * in: the tag tells whether there is a section, the version whether the rest may be judged, the
 * length how many bytes the body has, and then the clues are read one by one. They gather in a
 * local list that is handed over only once the whole body has checked out, so a failure midway
 * leaves the caller's list empty.
 */
#include "puzzle/ClueSection.h"

#include <algorithm>
#include <cstdint>

#include "grid/GridRules.h"
#include "basics/Cp1251.h"
#include "puzzle/SectionBytes.h"

namespace {

// Takes the pair -1, -1 or a cell inside the largest grid; a half pair such as -1, 3 is refused.
// The actual grid is not known here, so a cell that passes may still lie outside it.
bool ValidPosition(int col, int row) {
    if (col == -1 && row == -1)
        return true;
    return col >= 0 && row >= 0 && col < kMaxGridSide && row < kMaxGridSide;
}

bool ReadClue(TSectionReader& body, TClue& clue) {
    std::uint32_t direction = 0;
    std::uint32_t col = 0;
    std::uint32_t row = 0;
    std::uint32_t length = 0;
    if (!body.Take(1, direction) || !body.Take(2, col) || !body.Take(2, row) || !body.Take(4, length))
        return false;
    if (direction > 1 || length == 0 || length > kMaxClueTextBytes)
        return false;
    clue.Direction = direction == 0 ? TSlotDirection::Across : TSlotDirection::Down;
    // The 2 bytes are read unsigned and the cast brings the sign back: 65535 becomes -1.
    clue.Col = static_cast<std::int16_t>(col);
    clue.Row = static_cast<std::int16_t>(row);
    return ValidPosition(clue.Col, clue.Row) && body.TakeText(length, clue.Text) && IsValidUtf8(clue.Text);
}

}  // namespace

std::string ClueSectionImage(const std::vector<TClue>& clues) {
    if (clues.empty())
        return {};
    std::string body;
    PutLittleEndian(body, static_cast<std::uint32_t>(clues.size()), 4);
    for (const TClue& clue : clues) {
        PutLittleEndian(body, clue.Direction == TSlotDirection::Across ? 0 : 1, 1);
        PutLittleEndian(body, static_cast<std::uint16_t>(clue.HasCell() ? clue.Col : -1), 2);
        PutLittleEndian(body, static_cast<std::uint16_t>(clue.HasCell() ? clue.Row : -1), 2);
        PutLittleEndian(body, static_cast<std::uint32_t>(clue.Text.size()), 4);
        body += clue.Text;
    }
    std::string image(kClueSectionTag);
    PutLittleEndian(image, kClueSectionVersion, 2);
    PutLittleEndian(image, static_cast<std::uint32_t>(body.size()), 4);
    return image + body;
}

TClueSectionRead ParseClueSection(std::string_view trailer, std::vector<TClue>& clues, std::size_t* used) {
    clues.clear();
    if (trailer.empty())
        return TClueSectionRead::None;
    // A trailer shorter than the tag is compared over its own length: "Lexi" matches and is found
    // Damaged below, while "Lexo" is None.
    const std::size_t tagBytes = std::min(trailer.size(), kClueSectionTag.size());
    if (trailer.substr(0, tagBytes) != kClueSectionTag.substr(0, tagBytes))
        return TClueSectionRead::None;

    TSectionReader header(trailer.substr(tagBytes));
    std::uint32_t version = 0;
    std::uint32_t length = 0;
    if (tagBytes < kClueSectionTag.size() || !header.Take(2, version))
        return TClueSectionRead::Damaged;
    // A later version may lay its section out otherwise: nothing more of it is judged.
    if (version > kClueSectionVersion)
        return TClueSectionRead::Newer;
    if (version != kClueSectionVersion || !header.Take(4, length) || length > kMaxClueSectionBytes - kClueSectionHeaderBytes ||
        trailer.size() - kClueSectionHeaderBytes < length)
        return TClueSectionRead::Damaged;

    TSectionReader body(trailer.substr(kClueSectionHeaderBytes, length));
    std::uint32_t count = 0;
    if (!body.Take(4, count) || count == 0 || count > kMaxClues)
        return TClueSectionRead::Damaged;
    std::vector<TClue> read;
    // The count is bounded by now, so a wrong one cannot reserve more than kMaxClues entries.
    read.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        TClue clue;
        if (!ReadClue(body, clue))
            return TClueSectionRead::Damaged;
        read.push_back(std::move(clue));
    }
    // Bytes left over mean that the count and the length disagree.
    if (!body.AtEnd())
        return TClueSectionRead::Damaged;
    clues = std::move(read);
    if (used)
        *used = kClueSectionHeaderBytes + length;
    return TClueSectionRead::Loaded;
}
