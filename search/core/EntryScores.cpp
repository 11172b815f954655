/*
 * Expands the scores member into memory, then parses it line by line. A failed expansion and a
 * member with too many lines both end as an empty vector.
 */
#include "search/core/EntryScores.h"

#include "archive/Compress.h"
#include "search/core/LineCutter.h"

std::string ScoresMemberName(int length) {
    return std::to_string(length) + ".scores";
}

std::vector<int> ParseScoreLines(std::string_view text, std::size_t maxLines) {
    std::vector<int> scores;
    TLineCutter cutter(text);
    std::string_view line;
    while (cutter.Next(line)) {
        // With maxLines 2, a third line discards all the scores; fewer lines simply give a shorter
        // vector, so the caller must compare sizes.
        if (scores.size() == maxLines)
            return {};
        int value = 0;
        bool number = !line.empty() && line.size() <= 3;
        for (char c : line) {
            if (c < '0' || c > '9') {
                number = false;
                break;
            }
            value = value * 10 + (c - '0');
        }
        // A bad line still takes its place, or later scores would shift to the wrong entries: "7",
        // "abc", "101" give 7, 50, 50.
        scores.push_back(number && value <= kMaxScore ? value : kMiddleScore);
    }
    return scores;
}

std::vector<int> ReadEntryScores(const std::string& path, int length, std::size_t maxLines) {
    TMemoryStream stream;
    try {
        TCompress().ExpandStreamFromArchive(path, stream, ScoresMemberName(length));
    } catch (const std::exception&) {
        return {};
    }
    return ParseScoreLines(stream.Bytes(), maxLines);
}
