#include "clues/ClueListFile.h"

#include <algorithm>
#include <fstream>
#include <string_view>

namespace {

// The reading of a line too long to be a clue, in place of the line.
TClueList LongLine(std::size_t number) {
    TClueList list;
    list.BadLines = 1;
    list.Errors.push_back({number, "строка длиннее " + std::to_string(kMaxClueListLineBytes) + " байт"});
    return list;
}

// Whether a line seen in parts holds nothing but spaces (and the CR of a CR LF), as a list
// reads a blank line: skipped, not bad.
class TBlankLine {
public:
    void Add(std::string_view bytes) {
        for (const char c : bytes) {
            if (cr_)
                blank_ = false;
            cr_ = c == '\r';
            if (c != ' ' && c != '\r')
                blank_ = false;
        }
    }
    bool Blank() const { return blank_; }

private:
    bool blank_ = true;
    bool cr_ = false;
};

}  // namespace

bool ReadClueListFile(const std::string& path, const std::function<bool(const TClueList&)>& take, std::size_t pieceBytes) {
    std::ifstream in(path, std::ios::binary);
    return in && ReadClueListStream(in, take, pieceBytes);
}

bool ReadClueListStream(std::istream& in, const std::function<bool(const TClueList&)>& take, std::size_t pieceBytes) {
    // A line may hold the longest text and a CR.
    const std::size_t longest = kMaxClueListLineBytes + 1;
    pieceBytes = std::max(pieceBytes, longest + 1);
    std::string buffer;
    std::size_t line = 1;
    bool skipping = false;  // inside a line too long to be a clue
    TBlankLine skipped;
    std::string chunk(pieceBytes, '\0');
    // Each turn reads a piece or ends: the loop is bounded by the file's size.
    while (true) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (in.bad())
            return false;
        const bool end = got == 0;
        buffer.append(chunk, 0, got);
        if (skipping) {
            const std::size_t lf = buffer.find('\n');
            skipped.Add(std::string_view(buffer).substr(0, lf));
            buffer.erase(0, lf == std::string::npos ? buffer.size() : lf + 1);
            if (lf == std::string::npos && !end)
                continue;
            skipping = false;
            if (!skipped.Blank() && !take(LongLine(line)))
                return false;
            ++line;
        }
        const std::size_t lastLf = buffer.rfind('\n');
        const std::size_t whole = end ? buffer.size() : lastLf == std::string::npos ? 0 : lastLf + 1;
        if (whole > 0) {
            const std::string_view piece(buffer.data(), whole);
            if (!take(ReadClueList(piece, line)))
                return false;
            line += static_cast<std::size_t>(std::count(piece.begin(), piece.end(), '\n'));
            buffer.erase(0, whole);
        }
        if (end)
            return true;
        // What is left is the start of one line; past the line limit it is no clue, told
        // when its end shows whether it was blank.
        if (buffer.size() > longest) {
            skipped = {};
            const std::string_view mark = "\xEF\xBB\xBF";  // a file's mark is no part of its first line
            skipped.Add(line == 1 && buffer.starts_with(mark) ? std::string_view(buffer).substr(mark.size()) : buffer);
            buffer.clear();
            skipping = true;
        }
    }
}
