#include "search/WordsSplit.h"

#include <charconv>
#include <cmath>

namespace {

constexpr long double Step = 0.1L;
constexpr int MinWordListWidth = 20;
constexpr int MinDefinitionsHeight = 40;
// Below the memo: the strip of the buttons, 29 pixels from the button tops to the bottom.
constexpr int BelowMemo = 29;
// Half of a splitter bar: the lists end 2 pixels before the split position, the next part
// starts 2 pixels after it.
constexpr int HalfBar = 2;

// The integer nearest to total * percent / 100, a half going to the even neighbour.
int Position(int total, long double percent) {
    return static_cast<int>(std::nearbyint(static_cast<long double>(total) * percent * 0.01L));
}

}  // namespace

TWordsSplit FitWordsSplit(int w, int h, const TWordsSplitLimits& limits, long double& percentX,
                          long double& percentY) {
    TWordsSplit split{Position(w, percentX), Position(h, percentY)};
    for (int steps = 0; split.X - HalfBar < MinWordListWidth && steps < kMaxSplitSteps; ++steps) {
        percentX += Step;
        split.X = Position(w, percentX);
    }
    for (int steps = 0; limits.ButtonsWidth > w - split.X - HalfBar && steps < kMaxSplitSteps; ++steps) {
        percentX -= Step;
        split.X = Position(w, percentX);
    }
    for (int steps = 0; split.Y - HalfBar < MinDefinitionsHeight && steps < kMaxSplitSteps; ++steps) {
        percentY += Step;
        split.Y = Position(h, percentY);
    }
    for (int steps = 0; h - split.Y - HalfBar < limits.ButtonHeight + BelowMemo && steps < kMaxSplitSteps;
         ++steps) {
        percentY -= Step;
        split.Y = Position(h, percentY);
    }
    return split;
}

std::string SplitHint(long double percent) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, percent, std::chars_format::fixed, 1);
    std::string text = result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("?");
    if (text.size() > 4)
        text.resize(4);
    return text + "%";
}
