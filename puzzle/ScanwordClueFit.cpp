#include "puzzle/ScanwordClueFit.h"

#include <cstddef>

#include "puzzle/RussianHyphenation.h"
#include "puzzle/ScanwordArrowShape.h"

namespace {

// A size is tried at most this many times: the steps from largest to least are bounded.
constexpr std::size_t kMaxSizeSteps = 200;
// How much larger type a broken word must buy, in points, to be preferred to whole words.
constexpr double kHyphenWorth = 1.0;
// The margin between a clue and its cell's edges, in cell sides: less above and below, so that a
// half cell holds two lines.
constexpr double kRoomMarginAcross = 0.05;
constexpr double kRoomMarginDown = 0.03;

std::vector<std::string> WordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n'))
            ++i;
        std::size_t end = i;
        while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '\n')
            ++end;
        if (end > i)
            words.emplace_back(text.substr(i, end - i));
        i = end;
    }
    return words;
}

// Breaks the words into lines at one size; false when a word cannot be set on a line at all
// (unless overflow is allowed).
// With hyphenation off a word goes whole to the next line; with it on, a word that does not
// fit where it stands is broken at the last syllable place that fits.
class TLineBreaker {
public:
    TLineBreaker(double width, double points, const TClueTextMeasure& measure, bool hyphenate,
                 bool overflow = false)
        : width_(width), points_(points), measure_(measure), hyphenate_(hyphenate), overflow_(overflow) {}

    bool Break(const std::vector<std::string>& words, std::vector<std::string>& lines) {
        lines.clear();
        std::string line;
        for (const std::string& whole : words) {
            std::string word = whole;
            for (;;) {
                const std::string joined = line.empty() ? word : line + ' ' + word;
                if (Fits(joined)) {
                    line = joined;
                    break;
                }
                if (hyphenate_) {
                    const std::string prefix = line.empty() ? std::string() : line + ' ';
                    if (std::size_t cut = 0; LastPlaceThatFits(prefix, word, cut)) {
                        lines.push_back(prefix + Head(word, cut));
                        word = word.substr(cut);
                        line.clear();
                        continue;
                    }
                }
                if (line.empty()) {
                    if (!overflow_)
                        return false;  // alone on a line and still too wide
                    lines.push_back(word);  // set all the same, wider than the place
                    break;
                }
                lines.push_back(line);
                line.clear();
            }
        }
        if (!line.empty())
            lines.push_back(line);
        return true;
    }

private:
    bool Fits(const std::string& text) const { return measure_.Width(text, points_) <= width_; }

    // The word's first part as it ends a line: with a hyphen unless it ends with one.
    std::string Head(const std::string& word, std::size_t cut) const {
        std::string head = word.substr(0, cut);
        if (head.back() != '-')
            head += '-';
        return head;
    }

    bool LastPlaceThatFits(const std::string& prefix, const std::string& word, std::size_t& cut) const {
        const std::vector<THyphenPlace> places = HyphenPlaces(word);
        for (auto it = places.rbegin(); it != places.rend(); ++it)
            if (Fits(prefix + Head(word, it->Offset))) {
                cut = it->Offset;
                return true;
            }
        return false;
    }

    double width_;
    double points_;
    const TClueTextMeasure& measure_;
    bool hyphenate_;
    bool overflow_;  // a word too wide even alone takes a line of its own instead of failing
};

}  // namespace

TFittedClue FitClueText(std::string_view utf8, double width, double height, const TClueTextMeasure& measure,
                        const TClueSizes& sizes) {
    const std::vector<std::string> words = WordsOf(utf8);
    TFittedClue fitted;
    fitted.Points = sizes.Largest;
    if (words.empty()) {
        fitted.Fits = true;
        return fitted;
    }
    const double step = sizes.Step > 0 ? sizes.Step : 0.25;
    std::vector<double> tried;
    for (double points = sizes.Largest; points > sizes.Least + 1e-9 && tried.size() < kMaxSizeSteps; points -= step)
        tried.push_back(points);
    tried.push_back(sizes.Least);
    // The largest size whole words fit at, and the largest size with words broken: a broken
    // word is taken only where it buys more than kHyphenWorth of type size.
    const auto largestFit = [&](bool hyphenate, TFittedClue& out) {
        std::vector<std::string> lines;
        for (const double points : tried)
            if (TLineBreaker(width, points, measure, hyphenate).Break(words, lines) &&
                static_cast<double>(lines.size()) * measure.LineStep(points) <= height) {
                out.Lines = lines;
                out.Points = points;
                out.Fits = true;
                return true;
            }
        return false;
    };
    TFittedClue whole;
    TFittedClue broken;
    const bool wholeFits = largestFit(false, whole);
    if (largestFit(true, broken))
        return wholeFits && broken.Points <= whole.Points + kHyphenWorth + 1e-9 ? whole : broken;
    // Even the least size does not fit: its lines with every word set, too wide or too many.
    fitted.Points = sizes.Least;
    TLineBreaker(width, sizes.Least, measure, true, true).Break(words, fitted.Lines);
    return fitted;
}

TClueRoom ClueRoomOf(double side, std::size_t index, std::size_t count) {
    const TClueBand band = ClueBandOf(index, count);
    return {side * kRoomMarginAcross, side * (band.Top + kRoomMarginDown), side * (1 - 2 * kRoomMarginAcross),
            side * (band.Height - 2 * kRoomMarginDown)};
}

TFittedClue FitClueInCell(std::string_view utf8, double side, std::size_t index, std::size_t count,
                          const TClueTextMeasure& measure, const TClueSizes& sizes) {
    const TClueRoom room = ClueRoomOf(side, index, count);
    return FitClueText(utf8, room.Width, room.Height, measure, sizes);
}
