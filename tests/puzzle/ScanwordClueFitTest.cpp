// The fitting of a сканворд's clue to its cell, measured by a face of fixed advances so that
// every case can be worked by hand: syllable places, line breaking, shrinking, the least size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/RussianHyphenation.h"
#include "puzzle/ScanwordClueFit.h"

namespace {

// Every character one unit wide at one point, lines one unit a point apart.
class TFixedMeasure : public TClueTextMeasure {
public:
    double Width(std::string_view utf8, double points) const override {
        double chars = 0;
        for (char ch : utf8)
            chars += (static_cast<unsigned char>(ch) & 0xC0) != 0x80 ? 1 : 0;
        return chars * points;
    }
    double LineStep(double points) const override { return points; }
};

// The word with "-" at each place that adds a hyphen and "|" at each that does not.
std::string Marked(const std::string& word) {
    std::string out;
    std::size_t from = 0;
    for (const THyphenPlace& place : HyphenPlaces(word)) {
        out += word.substr(from, place.Offset - from) + (place.AddsHyphen ? "-" : "|");
        from = place.Offset;
    }
    return out + word.substr(from);
}

TEST(RussianHyphenation, PlacesFollowTheSyllableRules) {
    const struct {
        const char* Word;
        const char* Marked;
    } cases[] = {
        {"сопротивления", "со-п-ро-ти-в-ле-ния"},  // consonant clusters part anywhere, never before a vowel
        {"Сопротивления", "Со-п-ро-ти-в-ле-ния"},  // capitals alike
        {"большой", "боль-шой"},                    // Ь stays with the letter before it, and goes with it
        {"война", "вой-на"},                        // Й never begins a line
        {"подъезд", "подъ-езд"},                    // Ъ stays with the letter before it
        {"поэт", "по-эт"},                          // two vowels may part
        {"ёжик", "ёжик"},                           // no single letter on either side
        {"кот", "кот"},
        {"вдруг", "вдруг"},                         // one vowel: one syllable
        {"северо-запад", "се-ве-ро-|за-пад"},       // the word's own hyphen ends a line without a second
        {"XIX-го", "XIX-|го"},
        {"Ед.", "Ед."},
        {"сопротивления.", "со-п-ро-ти-в-ле-ния."}, // a stop after the word is no letter of it
        {"Windows", "Windows"},                     // Latin is never broken
    };
    for (const auto& c : cases)
        EXPECT_EQ(Marked(c.Word), c.Marked) << c.Word;
}

TEST(ClueFit, LinesAndSizeAsTheRoomAllows) {
    const TFixedMeasure measure;
    const TClueSizes sizes{3, 0.5, 0.5};
    const struct {
        const char* Name;
        const char* Text;
        double Width;
        double Height;
        std::vector<std::string> Lines;
        double Points;
    } cases[] = {
        {"one line at the largest size", "Кот", 9, 3, {"Кот"}, 3},
        {"words go whole to the next line before a word is broken", "Кот Пёс", 9, 6, {"Кот", "Пёс"}, 3},
        {"spaces of every kind between words count as one", "  Кот \t Пёс ", 9, 6, {"Кот", "Пёс"}, 3},
        {"a word too long for a line is broken at its last syllable place that fits", "Сопротивление", 24, 6,
         {"Сопроти-", "вление"}, 3},
        {"whole words a point smaller rather than a broken word", "Ед. сопротивления", 15, 6.5,
         {"Ед.", "сопротивления"}, 1},
        {"a smaller size where the lines are too many for the height", "Кот Пёс", 9, 3, {"Кот", "Пёс"}, 1.5},
        {"an empty text is no line", "", 5, 5, {}, 3},
    };
    for (const auto& c : cases) {
        const TFittedClue fitted = FitClueText(c.Text, c.Width, c.Height, measure, sizes);
        EXPECT_TRUE(fitted.Fits) << c.Name;
        EXPECT_EQ(fitted.Lines, c.Lines) << c.Name;
        EXPECT_DOUBLE_EQ(fitted.Points, c.Points) << c.Name;
    }
}

TEST(ClueFit, AClueThatNeverFitsKeepsEveryWordAtTheLeastSize) {
    const TFixedMeasure measure;
    const TFittedClue fitted = FitClueText("Очень длинное определение", 4, 2, measure, {3, 1, 0.5});
    EXPECT_FALSE(fitted.Fits);
    EXPECT_DOUBLE_EQ(fitted.Points, 1);
    std::string joined;
    for (const std::string& line : fitted.Lines)
        joined += line.back() == '-' ? line.substr(0, line.size() - 1) : line + " ";
    EXPECT_EQ(joined, "Очень длинное определение ");
}

TEST(ClueFit, TheRoomOfAClueIsItsBandLessTheMargins) {
    const TClueRoom whole = ClueRoomOf(10, 0, 1);
    const TClueRoom upper = ClueRoomOf(10, 0, 2);
    const TClueRoom lower = ClueRoomOf(10, 1, 2);
    EXPECT_NEAR(whole.Width, 9, 1e-9);
    EXPECT_NEAR(whole.Top + whole.Height, 10 - whole.Top, 1e-9);
    EXPECT_NEAR(upper.Height, lower.Height, 1e-9);
    EXPECT_NEAR(upper.Top + upper.Height + upper.Top, 5, 1e-9);  // the margin below the upper half is its margin above
    EXPECT_NEAR(lower.Top, 5 + upper.Top, 1e-9);
}

}  // namespace
