// Lines cut from text that arrives in pieces: the same lines as the whole text gives the
// line cutter, wherever the pieces are split; long lines are given cut; the stream adaptor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/core/LineCutter.h"
#include "search/core/StreamLineCutter.h"

namespace {

// The defaulted comparison takes in the mark as well as the text, so a line with the right bytes
// but the wrong mark still fails.
struct TLine {
    std::string text;
    bool whole = true;
    bool operator==(const TLine&) const = default;
};

// Lines keep the default mark of true here, so a comparison with InPieces also checks that no line
// was marked as cut.
std::vector<TLine> WholeText(std::string_view text) {
    std::vector<TLine> lines;
    TLineCutter cutter(text);
    std::string_view line;
    while (cutter.Next(line))
        lines.push_back({std::string(line)});
    return lines;
}

// The splits are absolute offsets in ascending order, not piece lengths: {2, 5, 9} feeds bytes 0
// to 1, 2 to 4, 5 to 8 and then the rest. Two equal offsets feed an empty piece. Finish comes last
// because a final line without a break has nothing else to end it.
std::vector<TLine> InPieces(std::string_view text, const std::vector<std::size_t>& splits, std::size_t maxLine) {
    std::vector<TLine> lines;
    TStreamLineCutter cutter(maxLine, [&lines](std::string_view line, bool whole) {
        lines.push_back({std::string(line), whole});
    });
    std::size_t from = 0;
    for (std::size_t at : splits) {
        cutter.Feed(text.substr(from, at - from));
        from = at;
    }
    cutter.Feed(text.substr(from));
    cutter.Finish();
    return lines;
}

}  // namespace

TEST(StreamLineCutter, GivesTheLinesOfTheWholeTextWhereverItIsSplit) {
    // Texts holding a NUL are given with their length, as a std::string made from the bare literal
    // would stop at the NUL.
    const std::string texts[] = {
        "",
        "a",
        "\n",
        "\r",
        "\r\n",
        "\n\r",
        "ab\r\ncd\ref\ngh",
        "ab\r\n\r\n\n\r\rcd\r\n",
        "ab\r",
        "ab\r\r",
        std::string("ab\0cd\nef", 8),
        std::string("ab\r\0\ncd", 7),
        std::string("\0abc", 4),
        "line one\r\nline two\r\n",
    };
    for (const std::string& text : texts) {
        const std::vector<TLine> expected = WholeText(text);
        // Every single split point, and every pair of them.
        for (std::size_t a = 0; a <= text.size(); ++a) {
            // The limit of 100 is above the longest text, so nothing may be cut here.
            EXPECT_EQ(InPieces(text, {a}, 100), expected) << testing::PrintToString(text) << " split at " << a;
            for (std::size_t b = a; b <= text.size(); ++b)
                EXPECT_EQ(InPieces(text, {a, b}, 100), expected) << testing::PrintToString(text) << " " << a << "," << b;
        }
    }
}

TEST(StreamLineCutter, LinesLongerThanTheLimitAreGivenCutAndMarked) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::size_t> splits;
        std::vector<TLine> lines;
    };
    // In the third case the limit of 4 is reached inside the second piece, and the last split
    // falls between CR and LF: the rest of the long line is dropped and the pair still counts as
    // one break.
    const Case cases[] = {
        {"exactly the limit", "abcd\nx", {}, {{"abcd", true}, {"x", true}}},
        {"one byte over", "abcde\nx", {}, {{"abcd", false}, {"x", true}}},
        {"over the limit across pieces", "abcdefgh\r\nxy", {2, 5, 9}, {{"abcd", false}, {"xy", true}}},
        {"long last line without a break", "ab\nabcdefgh", {6}, {{"ab", true}, {"abcd", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InPieces(c.text, c.splits, 4), c.lines);
    }
}

TEST(StreamLineCutter, StreamAdaptorFeedsWhatIsWrittenAndCountsIt) {
    std::vector<std::string> lines;
    TStreamLineCutter cutter(100, [&lines](std::string_view line, bool) { lines.emplace_back(line); });
    TLineCutterStream stream(cutter);
    // The CR LF pair is spread over both writes and must give one break, yet both of its bytes
    // count: 3 + 3 = 6.
    stream.WriteBuffer("ab\r", 3);
    stream.WriteBuffer("\ncd", 3);
    EXPECT_EQ(stream.Position(), 6);
    EXPECT_EQ(stream.Size(), 6);
    cutter.Finish();
    EXPECT_EQ(lines, (std::vector<std::string>{"ab", "cd"}));
}
