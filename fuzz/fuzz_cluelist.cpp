// libFuzzer target: the clue list reader over arbitrary bytes. Every entry it keeps must hold
// the limits a clue has (answer of 2 to 30 capitals, text valid UTF-8 without control
// characters, within the byte limit); every bad line is counted once, with a number inside
// the text's lines, in rising order; what it kept, written and read again, is the same; and
// the same bytes read from a stream in pieces (of a size the first byte picks) give the same
// entries and the same bad lines.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "basics/Cp1251.h"
#include "clues/ClueList.h"
#include "clues/ClueListFile.h"
#include "fuzz/FuzzCheck.h"
#include "puzzle/Clues.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const TClueList list = ReadClueList(bytes);
    const std::size_t lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    FuzzCheck(list.Entries.size() + list.BadLines <= lines, "no more entries and bad lines than lines");
    FuzzCheck(list.Errors.size() == std::min(list.BadLines, kMaxReportedClueListErrors), "the reported bad lines are the first ones");
    for (std::size_t i = 0; i < list.Errors.size(); ++i) {
        FuzzCheck(list.Errors[i].Line >= 1 && list.Errors[i].Line <= lines, "a bad line's number is a line of the text");
        FuzzCheck(i == 0 || list.Errors[i - 1].Line < list.Errors[i].Line, "bad lines in rising order");
    }
    for (const TClueEntry& entry : list.Entries) {
        const std::string answer = Utf8ToCp1251(entry.Answer);
        FuzzCheck(answer.size() >= 2 && answer.size() <= 30, "an answer of 2 to 30 letters");
        FuzzCheck(!entry.Text.empty() && entry.Text.size() <= kMaxClueTextBytes && IsValidUtf8(entry.Text),
                  "a clue text within the limits");
        FuzzCheck(std::none_of(entry.Text.begin(), entry.Text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }),
                  "no control character in a clue");
    }
    const TClueList again = ReadClueList(WriteClueList(list.Entries));
    FuzzCheck(again.Entries == list.Entries && again.BadLines == 0, "what was kept reads back the same");

    std::istringstream stream{std::string(bytes)};
    TClueList pieces;
    const std::size_t pieceBytes = size == 0 ? 1 : 1 + data[0] * 64u;
    const bool read = ReadClueListStream(
        stream,
        [&](const TClueList& piece) {
            pieces.Entries.insert(pieces.Entries.end(), piece.Entries.begin(), piece.Entries.end());
            for (const TClueListError& error : piece.Errors)
                if (pieces.Errors.size() < kMaxReportedClueListErrors)
                    pieces.Errors.push_back(error);
            pieces.BadLines += piece.BadLines;
            return true;
        },
        pieceBytes);
    FuzzCheck(read, "a stream in memory is read");
    FuzzCheck(pieces.Entries == list.Entries && pieces.BadLines == list.BadLines, "pieces read as the whole");
    FuzzCheck(pieces.Errors.size() == list.Errors.size(), "as many bad lines named");
    for (std::size_t i = 0; i < list.Errors.size(); ++i)
        FuzzCheck(pieces.Errors[i].Line == list.Errors[i].Line && pieces.Errors[i].Reason == list.Errors[i].Reason,
                  "the same bad lines named");
    return 0;
}
