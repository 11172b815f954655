// Every short clue of the shipped collection, as the printed page sets it: in a full clue
// cell of 10 mm, at 6 points or larger, measured by the typeface the page is printed in.
#include <gtest/gtest.h>

#include <QFontDatabase>

#include "clues/ClueCollection.h"
#include "printing/ClueTextMeasure.h"
#include "puzzle/ScanwordClueFit.h"

namespace {

constexpr double kMmPerPoint = 25.4 / 72;
constexpr double kCellMm = 10;

std::size_t CharCount(const std::string& utf8) {
    std::size_t count = 0;
    for (char ch : utf8)
        count += (static_cast<unsigned char>(ch) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// The text's characters without spaces and hyphens: what lines broken anywhere must keep.
std::string Squeezed(const std::string& text) {
    std::string out;
    for (char ch : text)
        if (ch != ' ' && ch != '\t' && ch != '-')
            out += ch;
    return out;
}

TEST(ClueCollectionFit, TheClueTypefaceIsTheOneAskedFor) {
    const TQtClueMeasure measure(kMmPerPoint);
    EXPECT_EQ(measure.ResolvedFamily(), ClueCellTypeface()) << "install fonts-liberation (scripts/setup.sh)";
}

TEST(ClueCollectionFit, EveryShortClueOf24CharactersPrintsAt6PointsOrMoreIn10mm) {
    const TQtClueMeasure measure(kMmPerPoint);
    const TClueRoom room = ClueRoomOf(kCellMm, 0, 1);
    std::size_t checked = 0;
    std::size_t hyphenated = 0;
    std::size_t atLeast = 0;
    double smallest = 100;
    for (const TCollectionClue& line : ShippedClueCollection().Lines()) {
        if (line.Short.empty() || CharCount(line.Short) > 24)
            continue;
        ++checked;
        const TFittedClue fitted = FitClueInCell(line.Short, kCellMm, 0, 1, measure);
        ASSERT_TRUE(fitted.Fits) << line.Short;
        ASSERT_GE(fitted.Points, 6.0) << line.Short;
        smallest = std::min(smallest, fitted.Points);
        atLeast += fitted.Points <= 6.0 ? 1 : 0;
        // What the fitter says fits does fit, measured again, and no letter is lost or added.
        ASSERT_LE(fitted.Lines.size() * measure.LineStep(fitted.Points), room.Height + 1e-9) << line.Short;
        for (const std::string& set : fitted.Lines)
            ASSERT_LE(measure.Width(set, fitted.Points), room.Width + 1e-9) << line.Short << " / " << set;
        std::string joined;
        for (const std::string& set : fitted.Lines)
            joined += set;
        ASSERT_EQ(Squeezed(joined), Squeezed(line.Short)) << line.Short;
        for (std::size_t k = 0; k + 1 < fitted.Lines.size(); ++k)
            hyphenated += fitted.Lines[k].back() == '-' ? 1 : 0;
    }
    EXPECT_GT(checked, 20000u);  // the whole collection, not a part of it
    std::printf("short clues checked: %zu; smallest size %.2f pt, %zu at 6 pt; lines ending in a hyphen: %zu\n",
                checked, smallest, atLeast, hyphenated);
}

}  // namespace
